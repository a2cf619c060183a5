#pragma once

#include "base/math/Bounds.h"
#include "base/math/Color.h"
#include "base/math/Extentions.h"
#include "base/math/Matrix4.h"
#include "base/math/Plane.h"
#include "base/math/Quaternion.h"
#include "base/math/Ray.h"
#include "base/math/Rect.h"
#include "base/math/Scalar.h"
#include "base/math/Vector2.h"
#include "base/math/Vector3.h"
#include "base/math/Vector4.h"
