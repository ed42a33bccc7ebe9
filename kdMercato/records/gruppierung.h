#pragma once

#include <optional>

/// The kind of the earlier document under which a kind of document heads its positions: an invoice, for one, lists
/// them by delivery note. Nothing for a kind without headings.
std::optional<int> GruppenArt(int art);
