#pragma once

namespace lumio {

/// Marks the one main application of a product. The application's mediator takes no other object.
class ILumioApplication {
public:
    ILumioApplication(const ILumioApplication&) = delete;
    ILumioApplication& operator=(const ILumioApplication&) = delete;
    virtual ~ILumioApplication() = default;

protected:
    ILumioApplication() = default;
};

} // namespace lumio
