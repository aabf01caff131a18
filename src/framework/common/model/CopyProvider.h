#pragma once

#include "platform/ui/CopySource.h"

namespace common {

/// The copy texts, as every screen is given them.
class CopyProvider : public ui::CopySource {
public:
    virtual QString getDefaultLanguageCode() const = 0;

protected:
    ~CopyProvider() = default;
};

} // namespace common
