#pragma once
// Umbrella header of the color model.

#include "color/ColorText.h"
#include "color/ColorTypes.h"
#include "color/Exceptions.h"
#include "color/HSL.h"
#include "color/HSV.h"
#include "color/SysColors.h"
