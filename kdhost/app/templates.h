#pragma once

struct CResources;

/// Adds the faces of the trade dialogs.
void AddTemplates(CResources& resources);
