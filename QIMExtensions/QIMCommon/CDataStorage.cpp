// Stored values: integers through the start-up bridge; the string operations exist without storage.
#include "QIMExtensions/QIMCommon/CDataStorage.h"

#include "QIMExtensions/QIMCommon/QimJniHelper.h"

void CDataStorage::setInteger(const char* key, int value) {
    QimJniHelper::QimJniHelper::startupEngine()->setIntData(key, value);
}

int CDataStorage::getInteger(const char* key, int defaultValue) {
    return QimJniHelper::QimJniHelper::startupEngine()->getIntData(key, defaultValue);
}

void setString(const char*, std::string&) {}

void getString(const char*, std::string&) {}
