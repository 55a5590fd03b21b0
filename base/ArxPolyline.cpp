/*
 * Holds just the static-class definition of the polyline operations class.
 */
#include "base/ArxPolyline.h"

KORVEL_BASE_STATIC_CLASS_DEFINE(ArxPolyline)
