// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#pragma once
/// \file
/// Umbrella header of the color model.

#include <colorwheel/color/ColorText.h>
#include <colorwheel/color/ColorTypes.h>
#include <colorwheel/color/Exceptions.h>
#include <colorwheel/color/HSL.h>
#include <colorwheel/color/HSV.h>
#include <colorwheel/color/SysColors.h>
