#pragma once

#include "estavio/html/diagramm.h"

class CPDF;

/// Puts a chart, a point to each pixel, into the middle of the box with the lower left corner (x, y), and cuts off
/// what stands out. An empty block prints nothing.
void PrintDiagramm(CPDF& seite, const MemBlock& block, float x, float y, float breite, float hoehe);
