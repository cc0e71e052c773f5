// One entry of the data file: its id, its kind (text or file) and its "resource" text.
#include "QIMExtensions/QIMCommon/Textbox/Data.h"

namespace qim {

Data::Data(std::string id) : mId(std::move(id)), mValue(engine::adoptRef(new engine::String())) {}

Data::~Data() = default;

std::unique_ptr<Data> Data::create(const engine::String& id) { return create(id.str()); }

std::unique_ptr<Data> Data::create(const std::string& id) { return std::unique_ptr<Data>(new Data(id)); }

void Data::setValue(const std::string& value) { mValue = engine::adoptRef(new engine::String(value)); }

}  // namespace qim
