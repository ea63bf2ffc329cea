#pragma once
#include "game/shell/shared_piece.h"
