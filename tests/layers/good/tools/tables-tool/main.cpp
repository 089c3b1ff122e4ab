#include "tables/codec/Codec.h"
