#pragma once
// TCanvas: GDI drawing rules by writing pixels into a 32-bit QImage.
// Half-open rectangles; LineTo draws its start point and not its end point.
// Colors go through system color resolution; a special value used as a brush
// draws as its low 24 bits.

#include "color/ColorTypes.h"
#include "platform/Types.h"

#include <string>

class QImage;
class QPainter;
class QFont;

enum TPenStyle : std::uint8_t { psSolid, psClear };
enum TBrushStyle : std::uint8_t { bsSolid, bsClear };

struct TPen {
    TColor Color{clBlack};
    int Width{1};
    TPenStyle Style{psSolid};
};
struct TBrush {
    TColor Color{clWhite};
    TBrushStyle Style{bsSolid};
};

class TCanvas {
public:
    /// Draws into Image, which must outlive the canvas (Format_RGB32 or ARGB32).
    explicit TCanvas(QImage& Image);
    ~TCanvas();
    TCanvas(const TCanvas&) = delete;
    TCanvas& operator=(const TCanvas&) = delete;

    TPen Pen;
    TBrush Brush;

    QImage& Image() { return fImage; }
    /// The clip rectangle: the whole image unless SetClipRect narrowed it.
    TRect ClipRect() const;
    void SetClipRect(const TRect& R);

    /// Fills R with the brush.
    void FillRect(const TRect& R);
    /// Pen outline on R's boundary and brush inside; with psClear the
    /// interior only (one pixel short on the right and bottom).
    void Rectangle(const TRect& R);
    void Rectangle(int Left, int Top, int Right, int Bottom) { Rectangle(TRect{Left, Top, Right, Bottom}); }
    /// One-pixel frame in the brush color.
    void FrameRect(const TRect& R);
    void MoveTo(int X, int Y);
    /// Line from the pen position to (X, Y) with the pen width; the end point is not drawn.
    void LineTo(int X, int Y);
    TPoint PenPos() const { return fPenPos; }
    /// Dotted rectangle drawn by inverting; drawing it twice restores the pixels.
    void DrawFocusRect(const TRect& R);
    /// Copies Source with its top-left corner at (X, Y), clipped.
    void Draw(int X, int Y, const QImage& Source);
    /// Text in the canvas font with a transparent background.
    void TextOut(int X, int Y, const std::string& Text);
    void SetFont(const QFont& Font);

    /// A painter on the image for themed elements, valid until EndPainter.
    QPainter& BeginPainter();
    void EndPainter();

private:
    void setPixel(int X, int Y, TColor Color);
    QImage& fImage;
    TRect fClip;
    TPoint fPenPos;
    QPainter* fPainter{nullptr};
    QFont* fFont{nullptr};
};

// DrawEdge edge and flag values.
inline constexpr unsigned BDR_RAISEDOUTER = 0x1;
inline constexpr unsigned BDR_SUNKENOUTER = 0x2;
inline constexpr unsigned BDR_RAISEDINNER = 0x4;
inline constexpr unsigned BDR_SUNKENINNER = 0x8;
inline constexpr unsigned EDGE_RAISED = BDR_RAISEDOUTER | BDR_RAISEDINNER;
inline constexpr unsigned EDGE_SUNKEN = BDR_SUNKENOUTER | BDR_SUNKENINNER;
inline constexpr unsigned BF_LEFT = 0x1;
inline constexpr unsigned BF_TOP = 0x2;
inline constexpr unsigned BF_RIGHT = 0x4;
inline constexpr unsigned BF_BOTTOM = 0x8;
inline constexpr unsigned BF_RECT = BF_LEFT | BF_TOP | BF_RIGHT | BF_BOTTOM;

/// The classic edge drawing with the system colors clBtnHighlight, cl3DLight,
/// clBtnShadow and cl3DDkShadow.
void DrawEdge(TCanvas& Canvas, const TRect& R, unsigned Edge, unsigned Flags);
