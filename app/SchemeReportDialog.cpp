#include <colorwheel/app/SchemeReportDialog.h>

#include <colorwheel/color/ColorText.h>
#include <colorwheel/color/SysColors.h>
#include <colorwheel/platform/QtColor.h>
#include <colorwheel/platform/Screen.h>

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

QTableWidget* NewTable(const QStringList& Headers, int Rows, QWidget* Parent) {
    auto* Table = new QTableWidget(Rows, static_cast<int>(Headers.size()), Parent);
    Table->setHorizontalHeaderLabels(Headers);
    Table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Table->setSelectionBehavior(QAbstractItemView::SelectRows);
    Table->verticalHeader()->hide();
    Table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Its size hint is its whole content, so the dialog opens wide enough
    // for every column.
    Table->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    return Table;
}

QString Hex(TColor Color) {
    return QString::fromStdString(ColorToHTML(Color, false));
}

// A cell filled with the color, its code written in black or white,
// whichever reads better on it.
QTableWidgetItem* ColorItem(const QString& Text, TColor Color) {
    auto* Item = new QTableWidgetItem(Text);
    Item->setBackground(ToQColor(Color));
    Item->setForeground(ContrastRatio(Color, clBlack) >= ContrastRatio(Color, clWhite) ? Qt::black
                                                                                       : Qt::white);
    return Item;
}

QTableWidgetItem* Mark(bool Pass) {
    auto* Item = new QTableWidgetItem(Pass ? QStringLiteral("pass") : QStringLiteral("fail"));
    Item->setTextAlignment(Qt::AlignCenter);
    return Item;
}

QString Number(double V) {
    return QString::number(V, 'f', 1);
}

QString modelText(TColorModel Model) {
    const std::string_view text = ColorModelChoiceText(Model);
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

QString lightnessText(double L) {
    return QString::number(L, 'f', 3);
}

} // namespace

TSchemeReportDialog::TSchemeReportDialog(const TNamedColors& Colors, QWidget* Parent,
                                         std::span<const TModelLightness> Lightness,
                                         TColorModel Shown)
    : QDialog(Parent) {
    setObjectName(QStringLiteral("SchemeReportDialog"));
    setWindowTitle(tr("Scheme report"));
    auto Name = [&Colors](int I) {
        return QString::fromStdString(Colors[static_cast<std::size_t>(I)].Name);
    };

    const std::vector<TContrastPair> Pairs = ContrastPairs(Colors);
    fContrast = NewTable({tr("Color"), tr("On color"), tr("Ratio"), tr("AA"), tr("AA large"),
                          tr("AAA"), tr("AAA large")},
                         static_cast<int>(Pairs.size()), this);
    for (int Row = 0; Row < static_cast<int>(Pairs.size()); ++Row) {
        const TContrastPair& P = Pairs[static_cast<std::size_t>(Row)];
        const TColor A = Colors[static_cast<std::size_t>(P.A)].Color;
        const TColor B = Colors[static_cast<std::size_t>(P.B)].Color;
        fContrast->setItem(Row, 0, ColorItem(Name(P.A) + "  " + Hex(A), A));
        fContrast->setItem(Row, 1, ColorItem(Name(P.B) + "  " + Hex(B), B));
        fContrast->setItem(Row, 2,
                           new QTableWidgetItem(QString::fromStdString(RatioText(P.Ratio))));
        fContrast->setItem(Row, 3, Mark(P.Levels.AA));
        fContrast->setItem(Row, 4, Mark(P.Levels.AALarge));
        fContrast->setItem(Row, 5, Mark(P.Levels.AAA));
        fContrast->setItem(Row, 6, Mark(P.Levels.AAALarge));
    }

    QStringList VisionHeaders{tr("Role"), tr("Normal vision")};
    std::vector<TVisionReport> Reports;
    for (TColorVision Vision : AllColorVisions) {
        Reports.push_back(VisionReport(Colors, Vision));
        const std::string_view Words = ColorVisionName(Vision);
        QString Title = QString::fromLatin1(Words.data(), static_cast<qsizetype>(Words.size()));
        Title[0] = Title[0].toUpper();
        VisionHeaders << Title;
    }
    const int Count = static_cast<int>(Colors.size());
    fVision = NewTable(VisionHeaders, Count, this);
    int HardCount = 0;
    for (const TVisionReport& R : Reports)
        HardCount += static_cast<int>(R.HardPairs.size());
    fHardPairs = NewTable(
        {tr("Vision"), tr("Color"), tr("Color"), tr("Difference"), tr("Difference as seen")},
        HardCount, this);
    for (int Row = 0; Row < Count; ++Row) {
        const TColor C = Colors[static_cast<std::size_t>(Row)].Color;
        fVision->setItem(Row, 0, new QTableWidgetItem(Name(Row)));
        fVision->setItem(Row, 1, ColorItem(Hex(C), C));
        for (std::size_t v = 0; v < Reports.size(); ++v) {
            const TColor Seen = Reports[v].Seen[static_cast<std::size_t>(Row)];
            fVision->setItem(Row, static_cast<int>(v) + 2, ColorItem(Hex(Seen), Seen));
        }
    }
    int Row = 0;
    for (std::size_t v = 0; v < Reports.size(); ++v)
        for (const TVisionPair& P : Reports[v].HardPairs) {
            const std::vector<TColor>& Seen = Reports[v].Seen;
            fHardPairs->setItem(Row, 0, new QTableWidgetItem(VisionHeaders[int(v) + 2]));
            fHardPairs->setItem(Row, 1, ColorItem(Name(P.A), Seen[std::size_t(P.A)]));
            fHardPairs->setItem(Row, 2, ColorItem(Name(P.B), Seen[std::size_t(P.B)]));
            fHardPairs->setItem(Row, 3, new QTableWidgetItem(Number(P.NormalDeltaE)));
            fHardPairs->setItem(Row, 4, new QTableWidgetItem(Number(P.SimulatedDeltaE)));
            ++Row;
        }

    auto* VisionPage = new QWidget(this);
    auto* VisionLayout = new QVBoxLayout(VisionPage);
    VisionLayout->addWidget(fVision, 3);
    auto* HardLabel =
        new QLabel(tr("Pairs that are apart in normal vision but hard to tell apart once "
                      "simulated (CIEDE2000 difference below %1):")
                       .arg(HardToTellApartDeltaE),
                   VisionPage);
    HardLabel->setWordWrap(true);
    VisionLayout->addWidget(HardLabel);
    VisionLayout->addWidget(fHardPairs, 2);

    auto* Tabs = new QTabWidget(this);
    Tabs->addTab(fContrast, tr("Contrast (WCAG 2)"));
    Tabs->addTab(VisionPage, tr("Color vision"));
    auto* Buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* Layout = new QVBoxLayout(this);
    if (!Lightness.empty()) {
        QString Text = tr("Lightness (OKLab L, 0 to 1) of the base, the harmonies and the shades:");
        for (const TModelLightness& M : Lightness) {
            Text += QStringLiteral("\n    ") +
                    tr("%1: %2 to %3, a spread of %4")
                        .arg(modelText(M.Model), lightnessText(M.Lightness.Min),
                             lightnessText(M.Lightness.Max),
                             lightnessText(M.Lightness.Max - M.Lightness.Min));
            if (M.Model == Shown) Text += tr(" (shown)");
        }
        fLightness = new QLabel(Text, this);
        fLightness->setObjectName(QStringLiteral("LightnessLabel"));
        Layout->addWidget(fLightness);
    }
    Layout->addWidget(Tabs);
    Layout->addWidget(Buttons);
    // As wide as the widest table, no column clipped; the rows scroll.
    // A screen too small for that gets a smaller dialog (KeepOnScreen).
    resize(sizeHint().width(), 560);
    KeepOnScreen(*this);
}
