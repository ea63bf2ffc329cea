#include "game/modes/derby_race/zone.h"
#include "game/modes/stunt/own_piece.h"
