#pragma once

#include "estavio/parties/adresse.h"
#include "estavio/parties/person.h"
#include "kdMercato/dialogs/my_list.h"

/// The list of the address dialogs. Its owner binds one of the two records and gives it columns and a query.
class CListeAdresse : public CMyList {
public:
    CAdresse Adresse;
    CPerson Person;
};
