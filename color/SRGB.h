// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#pragma once
/// \file
/// sRGB as IEC 61966-2-1:1999 defines it and CSS Color 4 restates it
/// (https://www.w3.org/TR/css-color-4/, "The predefined sRGB color space" and
/// "Sample code for color conversions"): the exact transfer curve with its
/// linear toe, the primaries and the D65 white as the matrix to CIE XYZ, and
/// the 8-bit bytes of a TRGB as channels k / 255.

#include <colorwheel/color/CIEXYZ.h>
#include <colorwheel/color/ColorExport.h>
#include <colorwheel/color/ColorSpaces.h>
#include <colorwheel/color/ColorTypes.h>

/// An encoded channel to linear light: c / 12.92 up to 0.04045, else
/// ((c + 0.055) / 1.055)^2.4. Odd-symmetric, as CSS Color 4 extends it, so
/// that a channel below 0 keeps its sign.
CW_COLOR_EXPORT double DecodeSRGBChannel(double Encoded);
/// Linear light to an encoded channel: 12.92 l up to 0.0031308, else
/// 1.055 l^(1/2.4) - 0.055; odd-symmetric like DecodeSRGBChannel.
CW_COLOR_EXPORT double EncodeSRGBChannel(double Linear);
/// DecodeSRGBChannel(Byte / 255), from a table.
CW_COLOR_EXPORT double LinearOfByte(std::uint8_t Byte);

///@{
/// Each channel through DecodeSRGBChannel, and back through EncodeSRGBChannel.
CW_COLOR_EXPORT TLinearSRGB SRGBToLinearSRGB(const TSRGB& Color);
CW_COLOR_EXPORT TSRGB LinearSRGBToSRGB(const TLinearSRGB& Color);
///@}
///@{
/// CIE XYZ relative to D65 of linear sRGB, and back; colors outside the
/// sRGB gamut have channels below 0 or above 1.
CW_COLOR_EXPORT TXYZ LinearSRGBToXYZ(const TLinearSRGB& Color);
CW_COLOR_EXPORT TLinearSRGB XYZToLinearSRGB(const TXYZ& XYZ);
///@}

/// The bytes as channels k / 255.
CW_COLOR_EXPORT TSRGB RGBToSRGB(TRGB RGB);
/// RGBToSRGB of ColorToRGBRec(Color): system colors resolved, markers white.
CW_COLOR_EXPORT TSRGB ColorToSRGB(TColor Color);
/// Linear light of the bytes, through LinearOfByte.
CW_COLOR_EXPORT TLinearSRGB RGBToLinearSRGB(TRGB RGB);
/// Every channel inside 0..1.
CW_COLOR_EXPORT bool InSRGBGamut(const TSRGB& Color);
/// Each channel clamped to 0..1.
CW_COLOR_EXPORT TSRGB ClipSRGB(const TSRGB& Color);
/// Each channel clamped to 0..1 and rounded to the nearest byte.
CW_COLOR_EXPORT TRGB SRGBToRGB(const TSRGB& Color);
