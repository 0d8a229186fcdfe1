// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#include <colorwheel/platform/Canvas.h>

#include <colorwheel/color/SysColors.h>

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace {

TRect intersect(const TRect& a, const TRect& b) {
    TRect r{std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right),
            std::min(a.Bottom, b.Bottom)};
    if (r.Right < r.Left) r.Right = r.Left;
    if (r.Bottom < r.Top) r.Bottom = r.Top;
    return r;
}

bool isEmpty(const TRect& r) {
    return r.Right <= r.Left || r.Bottom <= r.Top;
}

TRect normalized(TRect r) {
    if (r.Right < r.Left) std::swap(r.Left, r.Right);
    if (r.Bottom < r.Top) std::swap(r.Top, r.Bottom);
    return r;
}

bool is32Bit(QImage::Format f) {
    return f == QImage::Format_RGB32 || f == QImage::Format_ARGB32 ||
           f == QImage::Format_ARGB32_Premultiplied;
}

} // namespace

TCanvas::TCanvas(QImage& Image) : fImage(Image) {
    if (!fImage.isNull() && !is32Bit(fImage.format())) fImage.convertTo(QImage::Format_RGB32);
    fClip = {0, 0, fImage.width(), fImage.height()};
}

TCanvas::~TCanvas() = default;

unsigned TCanvas::PixelOf(TColor Color) {
    // ColorToRGB leaves special values as they are; their low 24 bits are drawn.
    const auto rgb = static_cast<std::uint32_t>(ColorToRGB(Color));
    const unsigned r = rgb & 0xFFu;
    const unsigned g = (rgb >> 8) & 0xFFu;
    const unsigned b = (rgb >> 16) & 0xFFu;
    return 0xFF000000u | (r << 16) | (g << 8) | b;
}

void TCanvas::SetClipRect(const TRect& R) {
    EndPainter();
    fClip = intersect(normalized(R), TRect{0, 0, fImage.width(), fImage.height()});
}

void TCanvas::BeginPixels() {
    EndPainter();
    // One detach per operation, not one per row or pixel.
    fBits = fImage.isNull() ? nullptr : reinterpret_cast<QRgb*>(fImage.bits());
    fStride = fImage.bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb));
}

void TCanvas::FillPixels(const TRect& R, unsigned Pixel) {
    const TRect r = intersect(R, fClip);
    if (isEmpty(r)) return;
    for (int y = r.Top; y < r.Bottom; ++y) {
        QRgb* line = fBits + y * fStride;
        std::fill(line + r.Left, line + r.Right, Pixel);
    }
}

void TCanvas::PlotPixel(int X, int Y, unsigned Pixel) {
    if (X < fClip.Left || X >= fClip.Right || Y < fClip.Top || Y >= fClip.Bottom) return;
    fBits[Y * fStride + X] = Pixel;
}

void TCanvas::InvertPixel(int X, int Y) {
    if (X < fClip.Left || X >= fClip.Right || Y < fClip.Top || Y >= fClip.Bottom) return;
    fBits[Y * fStride + X] ^= 0x00FFFFFFu;
}

// A pen wider than one pixel puts a Width x Width square on each point,
// reaching Width / 2 pixels up and to the left: for width 2 the point and its
// upper and left neighbours. That is where GDI's geometric pen, filled with
// its top-left rule, puts the band of an even-width line (a horizontal
// two-pixel line covers its own row and the one above; a 45-degree one three
// pixels per row), and the squares at both ends stand in for its round caps.
void TCanvas::StampPixel(int X, int Y, unsigned Pixel) {
    const int left = X - Pen.Width / 2;
    const int top = Y - Pen.Width / 2;
    FillPixels(TRect{left, top, left + Pen.Width, top + Pen.Width}, Pixel);
}

void TCanvas::FillRect(const TRect& R) {
    BeginPixels();
    if (Brush.Style == bsClear) return;
    FillPixels(R, PixelOf(Brush.Color));
}

void TCanvas::Rectangle(const TRect& R) {
    BeginPixels();
    const TRect r = normalized(R);
    if (isEmpty(r)) return;
    if (Pen.Style == psClear) {
        // Without a pen GDI fills the interior of the path only: one pixel
        // short on the right and the bottom.
        if (Brush.Style == bsSolid)
            FillPixels(TRect{r.Left, r.Top, r.Right - 1, r.Bottom - 1}, PixelOf(Brush.Color));
        return;
    }
    if (Brush.Style == bsSolid)
        FillPixels(TRect{r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1}, PixelOf(Brush.Color));
    const unsigned pen = PixelOf(Pen.Color);
    const int x1 = r.Right - 1;
    const int y1 = r.Bottom - 1;
    if (Pen.Width <= 1) {
        FillPixels(TRect{r.Left, r.Top, r.Right, r.Top + 1}, pen);
        FillPixels(TRect{r.Left, y1, r.Right, r.Bottom}, pen);
        FillPixels(TRect{r.Left, r.Top, r.Left + 1, r.Bottom}, pen);
        FillPixels(TRect{x1, r.Top, r.Right, r.Bottom}, pen);
        return;
    }
    for (int x = r.Left; x <= x1; ++x) {
        StampPixel(x, r.Top, pen);
        StampPixel(x, y1, pen);
    }
    for (int y = r.Top; y <= y1; ++y) {
        StampPixel(r.Left, y, pen);
        StampPixel(x1, y, pen);
    }
}

void TCanvas::FrameRect(const TRect& R) {
    BeginPixels();
    if (Brush.Style == bsClear || isEmpty(R)) return;
    const unsigned px = PixelOf(Brush.Color);
    FillPixels(TRect{R.Left, R.Top, R.Right, R.Top + 1}, px);
    FillPixels(TRect{R.Left, R.Bottom - 1, R.Right, R.Bottom}, px);
    FillPixels(TRect{R.Left, R.Top, R.Left + 1, R.Bottom}, px);
    FillPixels(TRect{R.Right - 1, R.Top, R.Right, R.Bottom}, px);
}

void TCanvas::MoveTo(int X, int Y) {
    fPenPos = {X, Y};
}

void TCanvas::LineTo(int X, int Y) {
    BeginPixels();
    const TPoint from = fPenPos;
    fPenPos = {X, Y};
    if (Pen.Style == psClear) return;
    const unsigned pen = PixelOf(Pen.Color);
    const int dx = X - from.X;
    const int dy = Y - from.Y;
    const int n = std::max(std::abs(dx), std::abs(dy));
    const bool wide = Pen.Width > 1;
    // Bresenham by rounding: point i of n lies at from + i * (dx, dy) / n,
    // the minor axis rounded half away from the start.
    const int last = wide ? n : n - 1;
    for (int i = 0; i <= last; ++i) {
        const int x =
            n == 0 ? from.X : from.X + (dx >= 0 ? 1 : -1) * ((2 * i * std::abs(dx) + n) / (2 * n));
        const int y =
            n == 0 ? from.Y : from.Y + (dy >= 0 ? 1 : -1) * ((2 * i * std::abs(dy) + n) / (2 * n));
        if (wide)
            StampPixel(x, y, pen);
        else
            PlotPixel(x, y, pen);
    }
}

void TCanvas::DrawFocusRect(const TRect& R) {
    BeginPixels();
    const TRect r = normalized(R);
    if (isEmpty(r)) return;
    // Every boundary pixel once, inverted where x + y is even, so that a
    // second call restores the image.
    auto dot = [this](int x, int y) {
        if (((x + y) & 1) == 0) InvertPixel(x, y);
    };
    for (int x = r.Left; x < r.Right; ++x) {
        dot(x, r.Top);
        if (r.Bottom - 1 > r.Top) dot(x, r.Bottom - 1);
    }
    for (int y = r.Top + 1; y < r.Bottom - 1; ++y) {
        dot(r.Left, y);
        if (r.Right - 1 > r.Left) dot(r.Right - 1, y);
    }
}

void TCanvas::Draw(int X, int Y, const QImage& Source) {
    EndPainter();
    if (Source.isNull() || fImage.isNull()) return;
    const QImage src =
        is32Bit(Source.format()) && Source.format() != QImage::Format_ARGB32_Premultiplied
            ? Source
            : Source.convertToFormat(QImage::Format_ARGB32);
    const TRect r = intersect(TRect{X, Y, X + src.width(), Y + src.height()}, fClip);
    if (isEmpty(r)) return;
    // A bitmap copy moves the color bits; on an opaque target alpha stays opaque.
    const unsigned alpha = fImage.format() == QImage::Format_RGB32 ? 0xFF000000u : 0u;
    for (int y = r.Top; y < r.Bottom; ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(src.constScanLine(y - Y));
        auto* out = reinterpret_cast<QRgb*>(fImage.scanLine(y));
        for (int x = r.Left; x < r.Right; ++x)
            out[x] = in[x - X] | alpha;
    }
}

const QFont& TCanvas::Font() const {
    if (!fFont) fFont = std::make_unique<QFont>();
    return *fFont;
}

int TCanvas::TextWidth(const std::string& Text) const {
    return QFontMetrics(Font()).horizontalAdvance(QString::fromStdString(Text));
}

int TCanvas::TextHeight(const std::string& Text) const {
    return Text.empty() ? QFontMetrics(Font()).height()
                        : QFontMetrics(Font()).boundingRect(QString::fromStdString(Text)).height();
}

void TCanvas::TextOut(int X, int Y, const std::string& Text) {
    BeginPixels();
    if (Text.empty() || isEmpty(fClip)) return;
    const QString text = QString::fromStdString(Text);
    const QFontMetrics fm(Font());
    if (Brush.Style == bsSolid)
        FillPixels(TRect{X, Y, X + fm.horizontalAdvance(text), Y + fm.height()},
                   PixelOf(Brush.Color));
    QPainter& p = BeginPainter();
    p.setFont(Font());
    p.setPen(QColor::fromRgb(PixelOf(FontColor)));
    p.drawText(X, Y + fm.ascent(), text);
    EndPainter();
}

QPainter& TCanvas::BeginPainter() {
    if (!fPainter) {
        fPainter = std::make_unique<QPainter>(&fImage);
        fPainter->setClipRect(fClip.Left, fClip.Top, fClip.Width(), fClip.Height());
    }
    return *fPainter;
}

void TCanvas::EndPainter() {
    fPainter.reset();
}

int EdgeRings(unsigned Edge, TEdgeRing (&Rings)[2]) {
    // Two bits per ring: raised (01) or sunken (10); none or both draw nothing.
    const unsigned outer = Edge & (BDR_RAISEDOUTER | BDR_SUNKENOUTER);
    const unsigned inner = Edge & (BDR_RAISEDINNER | BDR_SUNKENINNER);
    int n = 0;
    if (outer == BDR_RAISEDOUTER) Rings[n++] = {cl3DLight, cl3DDkShadow};
    if (outer == BDR_SUNKENOUTER) Rings[n++] = {clBtnShadow, clBtnHighlight};
    if (inner == BDR_RAISEDINNER) Rings[n++] = {clBtnHighlight, clBtnShadow};
    if (inner == BDR_SUNKENINNER) Rings[n++] = {cl3DDkShadow, cl3DLight};
    return n;
}

void DrawEdge(TCanvas& Canvas, const TRect& R, unsigned Edge, unsigned Flags) {
    TEdgeRing rings[2];
    const int n = EdgeRings(Edge, rings);
    const TBrush saved = Canvas.Brush;
    TRect r = R;
    for (int i = 0; i < n && !(r.Right <= r.Left || r.Bottom <= r.Top); ++i) {
        Canvas.Brush = {rings[i].TopLeft, bsSolid};
        if (Flags & BF_TOP) Canvas.FillRect({r.Left, r.Top, r.Right, r.Top + 1});
        if (Flags & BF_LEFT) Canvas.FillRect({r.Left, r.Top, r.Left + 1, r.Bottom});
        Canvas.Brush = {rings[i].BottomRight, bsSolid};
        if (Flags & BF_BOTTOM) Canvas.FillRect({r.Left, r.Bottom - 1, r.Right, r.Bottom});
        if (Flags & BF_RIGHT) Canvas.FillRect({r.Right - 1, r.Top, r.Right, r.Bottom});
        // The next ring lies inside the sides drawn.
        if (Flags & BF_LEFT) ++r.Left;
        if (Flags & BF_TOP) ++r.Top;
        if (Flags & BF_RIGHT) --r.Right;
        if (Flags & BF_BOTTOM) --r.Bottom;
    }
    Canvas.Brush = saved;
}
