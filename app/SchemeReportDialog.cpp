// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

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

// Builds the whole report once, in the constructor, from the figures that ContrastPairs and
// VisionReport compute; nothing is recomputed while the dialog is open. Each table gets its row
// count on creation, so the pairs are computed or counted before their table is made and then
// filled in row by row. The color vision page joins two tables, all colors above and the hard
// pairs below, and both use the same order of deficiencies. The lightness figures arrive
// ready-made from the caller and become a label above the tabs.
QTableWidget* newTable(const QStringList& headers, int rows, QWidget* parent) {
    auto* table = new QTableWidget(rows, static_cast<int>(headers.size()), parent);
    table->setHorizontalHeaderLabels(headers);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Its size hint is its whole content, so the dialog opens wide enough
    // for every column.
    table->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    return table;
}

QString hex(TColor color) {
    return QString::fromStdString(ColorToHTML(color, false));
}

// A cell filled with the color, its code written in black or white,
// whichever reads better on it.
QTableWidgetItem* colorItem(const QString& text, TColor color) {
    auto* item = new QTableWidgetItem(text);
    item->setBackground(ToQColor(color));
    // Equal contrast goes to black.
    item->setForeground(ContrastRatio(color, clBlack) >= ContrastRatio(color, clWhite) ? Qt::black
                                                                                       : Qt::white);
    return item;
}

QTableWidgetItem* mark(bool pass) {
    auto* item = new QTableWidgetItem(pass ? QStringLiteral("pass") : QStringLiteral("fail"));
    item->setTextAlignment(Qt::AlignCenter);
    return item;
}

QString oneDecimal(double v) {
    return QString::number(v, 'f', 1);
}

QString modelText(TColorModel model) {
    // A string_view need not end in a null character, so its length is passed along.
    const std::string_view text = ColorModelChoiceText(model);
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

QString lightnessText(double l) {
    // Three decimals, where the color differences get one: L runs only from 0 to 1, and one
    // decimal would hide most of a spread.
    return QString::number(l, 'f', 3);
}

} // namespace

TSchemeReportDialog::TSchemeReportDialog(const TNamedColors& Colors, QWidget* Parent,
                                         std::span<const TModelLightness> Lightness,
                                         TColorModel Shown)
    : QDialog(Parent) {
    setObjectName(QStringLiteral("SchemeReportDialog"));
    setWindowTitle(tr("Scheme report"));
    // Captures Colors by reference, so it must not outlive the constructor; no connection or
    // widget keeps it.
    auto name = [&Colors](int i) {
        return QString::fromStdString(Colors[static_cast<std::size_t>(i)].Name);
    };

    const std::vector<TContrastPair> pairs = ContrastPairs(Colors);
    fContrast = newTable({tr("Color"), tr("On color"), tr("Ratio"), tr("AA"), tr("AA large"),
                          tr("AAA"), tr("AAA large")},
                         static_cast<int>(pairs.size()), this);
    // Row numbers equal pair indices, so the table keeps the order of ContrastPairs: with three
    // colors, 0-1, 0-2, 1-2. The table takes ownership of each item set.
    for (int row = 0; row < static_cast<int>(pairs.size()); ++row) {
        const TContrastPair& p = pairs[static_cast<std::size_t>(row)];
        const TColor a = Colors[static_cast<std::size_t>(p.A)].Color;
        const TColor b = Colors[static_cast<std::size_t>(p.B)].Color;
        // Each name stands on its own color, and the foreground is chosen against that color
        // alone; the pair itself is not shown as text on background.
        fContrast->setItem(row, 0, colorItem(name(p.A) + "  " + hex(a), a));
        fContrast->setItem(row, 1, colorItem(name(p.B) + "  " + hex(b), b));
        fContrast->setItem(row, 2,
                           new QTableWidgetItem(QString::fromStdString(RatioText(p.Ratio))));
        fContrast->setItem(row, 3, mark(p.Levels.AA));
        fContrast->setItem(row, 4, mark(p.Levels.AALarge));
        fContrast->setItem(row, 5, mark(p.Levels.AAA));
        fContrast->setItem(row, 6, mark(p.Levels.AAALarge));
    }

    // Two fixed columns come first, so the report at index v belongs to column v + 2 in the
    // headers, in the cells and in the names of the hard pairs.
    QStringList visionHeaders{tr("Role"), tr("Normal vision")};
    std::vector<TVisionReport> reports;
    for (TColorVision vision : AllColorVisions) {
        reports.push_back(VisionReport(Colors, vision));
        const std::string_view words = ColorVisionName(vision);
        QString title = QString::fromLatin1(words.data(), static_cast<qsizetype>(words.size()));
        // The first letter is replaced in place, so a vision name must not be empty.
        title[0] = title[0].toUpper();
        visionHeaders << title;
    }
    const int count = static_cast<int>(Colors.size());
    fVision = newTable(visionHeaders, count, this);
    // The hard pairs of all deficiencies share one table, so their total is needed before it is
    // created.
    int hardCount = 0;
    for (const TVisionReport& r : reports)
        hardCount += static_cast<int>(r.HardPairs.size());
    fHardPairs = newTable(
        {tr("Vision"), tr("Color"), tr("Color"), tr("Difference"), tr("Difference as seen")},
        hardCount, this);
    for (int row = 0; row < count; ++row) {
        const TColor c = Colors[static_cast<std::size_t>(row)].Color;
        fVision->setItem(row, 0, new QTableWidgetItem(name(row)));
        fVision->setItem(row, 1, colorItem(hex(c), c));
        for (std::size_t v = 0; v < reports.size(); ++v) {
            // Seen is indexed like Colors, so the row number finds the simulated color of the same
            // role.
            const TColor seen = reports[v].Seen[static_cast<std::size_t>(row)];
            fVision->setItem(row, static_cast<int>(v) + 2, colorItem(hex(seen), seen));
        }
    }
    // Runs on across the reports instead of starting again for each, so one deficiency's pairs
    // follow the last one's. It ends at hardCount, the sum over the same lists.
    int row = 0;
    for (std::size_t v = 0; v < reports.size(); ++v)
        for (const TVisionPair& p : reports[v].HardPairs) {
            const std::vector<TColor>& seen = reports[v].Seen;
            fHardPairs->setItem(row, 0, new QTableWidgetItem(visionHeaders[int(v) + 2]));
            // The cells are filled with the simulated colors, so the two look as close here as
            // they do with the deficiency. A pair can appear once under each deficiency that
            // affects it.
            fHardPairs->setItem(row, 1, colorItem(name(p.A), seen[std::size_t(p.A)]));
            fHardPairs->setItem(row, 2, colorItem(name(p.B), seen[std::size_t(p.B)]));
            fHardPairs->setItem(row, 3, new QTableWidgetItem(oneDecimal(p.NormalDeltaE)));
            fHardPairs->setItem(row, 4, new QTableWidgetItem(oneDecimal(p.SimulatedDeltaE)));
            ++row;
        }

    auto* visionPage = new QWidget(this);
    auto* visionLayout = new QVBoxLayout(visionPage);
    // The stretch factors 3 and 2 share out spare height: of 500 spare pixels, about 300 go to the
    // colors and 200 to the pairs.
    visionLayout->addWidget(fVision, 3);
    auto* hardLabel =
        new QLabel(tr("Pairs that are apart in normal vision but hard to tell apart once "
                      "simulated (CIEDE2000 difference below %1):")
                       .arg(HardToTellApartDeltaE),
                   visionPage);
    hardLabel->setWordWrap(true);
    visionLayout->addWidget(hardLabel);
    visionLayout->addWidget(fHardPairs, 2);

    auto* tabs = new QTabWidget(this);
    tabs->addTab(fContrast, tr("Contrast (WCAG 2)"));
    tabs->addTab(visionPage, tr("Color vision"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // The Close button has the reject role, so it raises rejected() and not accepted().
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    // The layout stacks widgets in the order they are added, so the label has to be made before
    // the tabs go in. Without figures there is no label and fLightness stays null.
    if (!Lightness.empty()) {
        QString text = tr("Lightness (OKLab L, 0 to 1) of the base, the harmonies and the shades:");
        for (const TModelLightness& m : Lightness) {
            // The spread is taken before rounding, so it can differ in the last digit from the
            // limits shown: 0.2504 to 0.9006 reads "0.250 to 0.901, a spread of 0.650".
            text += QStringLiteral("\n    ") +
                    tr("%1: %2 to %3, a spread of %4")
                        .arg(modelText(m.Model), lightnessText(m.Lightness.Min),
                             lightnessText(m.Lightness.Max),
                             lightnessText(m.Lightness.Max - m.Lightness.Min));
            if (m.Model == Shown) text += tr(" (shown)");
        }
        fLightness = new QLabel(text, this);
        fLightness->setObjectName(QStringLiteral("LightnessLabel"));
        layout->addWidget(fLightness);
    }
    layout->addWidget(tabs);
    layout->addWidget(buttons);
    // As wide as the widest table, no column clipped; the rows scroll.
    // A screen too small for that gets a smaller dialog (KeepOnScreen).
    resize(sizeHint().width(), 560);
    KeepOnScreen(*this);
}
