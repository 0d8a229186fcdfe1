// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#pragma once
/// \file
/// TCanvas: GDI drawing rules by writing pixels into a 32-bit QImage.
/// Half-open rectangles; LineTo draws its start point and not its end point.
/// Colors go through system color resolution; a special value (clNone,
/// clCustom, ...) draws as its low 24 bits, as GDI does with such a value.

#include <colorwheel/color/ColorTypes.h>
#include <colorwheel/platform/PlatformExport.h>
#include <colorwheel/platform/Types.h>

#include <QtGui/qrgb.h>

#include <memory>
#include <string>

class QImage;
class QPainter;
class QFont;

/// A pen draws (psSolid) or draws nothing (psClear).
enum TPenStyle : std::uint8_t { psSolid, psClear };
/// A brush fills (bsSolid) or fills nothing (bsClear).
enum TBrushStyle : std::uint8_t { bsSolid, bsClear };

/// What lines and outlines are drawn with.
struct TPen {
    TColor Color{clBlack};    ///< The line color.
    int Width{1};             ///< The line width in pixels.
    TPenStyle Style{psSolid}; ///< Whether the pen draws at all.
};
/// What areas are filled with.
struct TBrush {
    TColor Color{clWhite};      ///< The fill color.
    TBrushStyle Style{bsSolid}; ///< Whether the brush fills at all.
};

/// Drawing with the GDI rules on a 32-bit image (see the file description).
class CW_PLATFORM_EXPORT TCanvas {
public:
    /// Draws into Image, which must outlive the canvas (Format_RGB32 or ARGB32).
    explicit TCanvas(QImage& Image);
    /// Ends a painter still open.
    ~TCanvas();
    TCanvas(const TCanvas&) = delete;
    TCanvas& operator=(const TCanvas&) = delete;

    TPen Pen;     ///< The pen of lines and outlines.
    TBrush Brush; ///< The brush of fills.
    /// Color of TextOut.
    TColor FontColor{clWindowText};

    /// The image drawn into.
    QImage& Image() { return fImage; }
    /// The clip rectangle: the whole image unless SetClipRect narrowed it.
    TRect ClipRect() const { return fClip; }
    /// Limits all drawing to R within the image.
    void SetClipRect(const TRect& R);

    /// Fills R with the brush (nothing with bsClear or an empty R).
    void FillRect(const TRect& R);
    /// Pen outline on R's boundary and brush inside; with psClear the
    /// interior only (one pixel short on the right and bottom).
    void Rectangle(const TRect& R);
    /// Rectangle of TRect{Left, Top, Right, Bottom}.
    void Rectangle(int Left, int Top, int Right, int Bottom) {
        Rectangle(TRect{Left, Top, Right, Bottom});
    }
    /// One-pixel frame on R's boundary in the brush color.
    void FrameRect(const TRect& R);
    /// Sets the pen position to (X, Y) without drawing.
    void MoveTo(int X, int Y);
    /// Line from the pen position to (X, Y), which becomes the pen position.
    /// Width 1 draws the start point and not the end point. A wider pen
    /// stamps a Width x Width square on every point of that line, end point
    /// included (see Canvas.cpp).
    void LineTo(int X, int Y);
    /// Where the next LineTo starts.
    TPoint PenPos() const { return fPenPos; }
    /// Dotted rectangle drawn by inverting; drawing it twice restores the pixels.
    void DrawFocusRect(const TRect& R);
    /// Copies Source with its top-left corner at (X, Y), clipped.
    void Draw(int X, int Y, const QImage& Source);
    /// Text in the canvas font and FontColor, its top-left corner at (X, Y);
    /// the text's box is first filled with the brush unless it is bsClear.
    void TextOut(int X, int Y, const std::string& Text);
    /// The width in pixels of Text in the canvas font.
    int TextWidth(const std::string& Text) const;
    /// The height in pixels of Text in the canvas font (of a line for empty text).
    int TextHeight(const std::string& Text) const;
    /// The canvas font: the application's default font.
    const QFont& Font() const;

    /// A painter on the image (clipped to ClipRect) for themed elements,
    /// valid until EndPainter; any pixel operation ends it first.
    QPainter& BeginPainter();
    /// Ends the painter of BeginPainter, if one is open.
    void EndPainter();

    /// The RGB32 pixel (0xFFRRGGBB) that Color gives on the canvas.
    static unsigned PixelOf(TColor Color);

private:
    /// Ends a painter and fetches the pixels for one operation.
    void BeginPixels();
    void FillPixels(const TRect& R, unsigned Pixel);
    void PlotPixel(int X, int Y, unsigned Pixel);
    void InvertPixel(int X, int Y);
    void StampPixel(int X, int Y, unsigned Pixel);
    QImage& fImage;
    QRgb* fBits{nullptr};
    qsizetype fStride{0};
    TRect fClip;
    TPoint fPenPos;
    std::unique_ptr<QPainter> fPainter;
    mutable std::unique_ptr<QFont> fFont;
};

/// \name DrawEdge values
/// The edges (BDR_*, EDGE_*) and the sides drawn (BF_*).
///@{

/// A DrawEdge edge or flag.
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
///@}

/// The classic edge drawing with the system colors clBtnHighlight, cl3DLight,
/// clBtnShadow and cl3DDkShadow: up to two one-pixel rings from R inwards,
/// each with its top and left sides in the light color and then its bottom
/// and right sides in the dark one (so the top-right and bottom-left corner
/// pixels are dark). An inner edge given alone is drawn as the outer ring.
CW_PLATFORM_EXPORT void DrawEdge(TCanvas& Canvas, const TRect& R, unsigned Edge, unsigned Flags);

/// The light and dark colors of each ring of Edge, from the outside in.
struct TEdgeRing {
    TColor TopLeft;     ///< The color of the top and left sides.
    TColor BottomRight; ///< The color of the bottom and right sides.
};
/// Fills Rings (outer first) and returns how many there are (0, 1 or 2).
CW_PLATFORM_EXPORT int EdgeRings(unsigned Edge, TEdgeRing (&Rings)[2]);
