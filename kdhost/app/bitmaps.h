#pragma once

struct CResources;

/// Adds the four pictures of the button for viewing and printing.
void AddBitmaps(CResources& resources);
