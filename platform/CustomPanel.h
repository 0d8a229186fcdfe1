#pragma once
// TCustomPanel: a container with an optional one-pixel bevel and its own
// background. With ParentBackground on (the default) the container's
// background shows through; with it off the panel fills itself with Color.
// Aligned children keep clear of the bevel and of the Padding.

#include <colorwheel/platform/Control.h>
#include <colorwheel/platform/PlatformExport.h>

#include <QWidget>

enum TBevelCut : std::uint8_t { bvNone, bvLowered, bvRaised };

/// Inner spacing of a container, kept clear by its aligned children.
struct TPadding {
    int Left{0};
    int Top{0};
    int Right{0};
    int Bottom{0};
    friend constexpr bool operator==(const TPadding&, const TPadding&) = default;
};

class CW_PLATFORM_EXPORT TCustomPanel : public QWidget, public TControl {
    Q_OBJECT
public:
    TBevelCut BevelOuter() const { return fBevelOuter; }
    void SetBevelOuter(TBevelCut V);
    bool ParentBackground() const { return fParentBackground; }
    void SetParentBackground(bool V);
    const TPadding& Padding() const { return fPadding; }
    void SetPadding(const TPadding& V);

protected:
    explicit TCustomPanel(QWidget* AOwner);
    void paintEvent(QPaintEvent* Event) override;
    /// Hands the bevel and the padding to the layout that the subclass installed.
    void UpdateContentsMargins();

private:
    TBevelCut fBevelOuter{bvRaised};
    bool fParentBackground{true};
    TPadding fPadding;
};
