// The start-up bridge: a thin pass-through to the host functions.
#include "QIMExtensions/QIMCommon/QimJniHelper.h"

#include "QIMExtensions/QIMCommon/QimHostFunctions.h"

namespace QimJniHelper {

QimJniHelper* QimJniHelper::startupEngine() {
    static QimJniHelper* const helper = new QimJniHelper();
    return helper;
}

void QimJniHelper::GetConfigurationData() {
    GetConfigurationDataJNI();
}

void QimJniHelper::setIntData(const char* key, int value) {
    setIntJNI(key, value);
}

int QimJniHelper::getIntData(const char* key, int defaultValue) {
    return getIntJNI(key, defaultValue);
}

}  // namespace QimJniHelper
