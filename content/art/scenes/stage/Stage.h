#pragma once

// Everything that a scene is written with.

#include "kit/Nature.h"
#include "kit/Props.h"
#include "scenes/stage/Clutter.h"
#include "scenes/stage/Filters.h"
#include "scenes/stage/Flames.h"
#include "scenes/stage/Furniture.h"
#include "scenes/stage/Goods.h"
#include "scenes/stage/Light.h"
#include "scenes/stage/Outdoors.h"
#include "scenes/stage/Rigging.h"
#include "scenes/stage/Scene.h"
#include "scenes/stage/Shore.h"
#include "scenes/stage/Surfaces.h"
