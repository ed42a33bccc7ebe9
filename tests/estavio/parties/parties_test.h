#pragma once

#include <string>

#include "estavio/parties/adresse.h"
#include "estavio/parties/paz.h"
#include "tests/support/database_test.h"

/// Has a stored address in Köln without name and persons.
class PartiesTest : public DatabaseTest {
protected:
    void SetUp() override {
        DatabaseTest::SetUp();
        adresse.Strasse = "Hauptstraße 5";
        adresse.Plz = "50667";
        adresse.Ort = "Köln";
        adresse.Insert();
    }

    /// Stores a person of that address, with their link.
    CPerson AddPerson(const char* anrede, const char* titel, const char* vorname, const char* name) {
        CPerson person;
        person.Anrede = anrede;
        person.Titel = titel;
        person.Vorname = vorname;
        person.Name = name;
        person.AssignAdresse(adresse.ID);
        person.Insert();
        CPAZ().Add(person, adresse.ID);
        return person;
    }

    CAdresse adresse;
};
