#include "framework/textLayout/conversion/ComponentTags.h"

namespace textLayout {

ComponentTags standardComponentTags()
{
    return {};
}

} // namespace textLayout
