#pragma once

#include <string>
#include <vector>

#include "estavio/api/estavio.h"

// The part of the interface whose types C does not have.

struct st_mysql;
class CDatenbank;

/// The open connection, the main database and the postal-code database on it; null without one.
extern st_mysql* g_Connection;
extern CDatenbank* g_Datenbank;
extern CDatenbank* g_PlzDatenbank;

/// Adopts a host's own objects instead of connecting; earlier ones are forgotten, not closed. Records then use
/// `database`. `CloseKandoraDatabaseConnection` closes and deletes all three unless `InitGlobalValues` comes first.
void SetDatabasePointers(st_mysql* connection, CDatenbank* database, CDatenbank* plzDatabase);

/// The anchors behind a handle from `Navigationlist`; null for any other handle.
std::vector<const char*>* ResolveNavigationlist(int list);

// Each of these is described at its C form, which ends in "_c".

std::string GetNewBerechnungsnummer();
std::string ListAddressSearch(unsigned IDAdresse, const char* Suchbegriff);
std::string AddressWindow(long IDAdresse, int Ansicht);
