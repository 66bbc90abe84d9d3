#pragma once
// The data a mobile-card app shows as a QR code: the holder's personal and identity-document
// data (TMainComponentMobileCardModel) and the members of the holder's party
// (TComponentMobileCardModel). Property names are the payload's keys.
#include "common/json/persistentobject.h"
#include <QString>
#include <memory>
#include <vector>

namespace variz {

// The unit in which the serializer finds the card model classes.
inline const QString MobileCardModelsUnit = QStringLiteral("uMobileCardModels");

class TComponentMobileCardModel : public TPersistentObject
{
    VARIZ_PERSISTENT_CLASS
public:
    QString CityOfBirth, DateOfBirth, Firstname, Gender, Lastname, Nationality, Nation;
};

class TMainComponentMobileCardModel : public TPersistentObject
{
    VARIZ_PERSISTENT_CLASS
public:
    QString Address, City, CityOfBirth;
    std::vector<std::unique_ptr<TComponentMobileCardModel>> Components;
    QString DateOfBirth, DocumentDate, DocumentNumber, DocumentReleasePlace, DocumentType, Email, Firstname,
        FiscalCode, Gender, Lastname, MobileNumber, Nation, Nationality, Province, ZipCode, CompanyName,
        IdPartecipante;
};

} // namespace variz
