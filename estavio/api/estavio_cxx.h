#pragma once

#include <string>

#include "estavio/api/estavio.h"

// The functions of the interface whose types C does not have. Each is described at its C form, which ends in "_c".

std::string ListAddressSearch(unsigned IDAdresse, const char* Suchbegriff);
std::string AddressWindow(long IDAdresse, int Ansicht);
