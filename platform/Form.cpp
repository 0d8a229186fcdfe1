// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#include <colorwheel/platform/Form.h>

#include <colorwheel/platform/AlignLayout.h>
#include <colorwheel/platform/Fonts.h>
#include <colorwheel/platform/QtColor.h>
#include <colorwheel/platform/Screen.h>

#include <QPainter>
#include <QScreen>

TForm::TForm(QWidget* AOwner)
    : QWidget(AOwner, Qt::Window), TControl(*static_cast<QWidget*>(this)) {
    setFont(DefaultFormFont());
    QPalette p = palette();
    p.setColor(QPalette::WindowText, ToQColor(clWindowText));
    setPalette(p);
    new TAlignLayout(this);
    KeepOnScreen(*this);
}

void TForm::SetCaption(const std::string& V) {
    setWindowTitle(QString::fromStdString(V));
}

void TForm::SetPadding(const TPadding& V) {
    if (fPadding == V) return;
    fPadding = V;
    layout()->setContentsMargins(V.Left, V.Top, V.Right, V.Bottom);
}

void TForm::DoCreate() {
    if (OnCreate) OnCreate(this);
}

void TForm::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), ToQColor(Color()));
}

void TForm::showEvent(QShowEvent* Event) {
    QWidget::showEvent(Event);
    if (fCentred) return;
    fCentred = true;
    if (const QScreen* s = screen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(s->availableGeometry().center());
        // A plain move: before the window manager frames the window this
        // centres its client area, a few pixels off, which needs no second
        // move once the frame exists (a move then races the window manager).
        move(frame.topLeft());
    }
    // Centred, a window larger than the screen would reach past its edges.
    FitOnScreen(*this);
}
