#pragma once

#include "app/tolva/TOLVAApplication.h"

/// What several screens need to know about the exam itself.
namespace tolva::Exam {

/// The copy id of a module's name; empty for a product code that is no module.
inline QString moduleCopyId(const QString& productCode)
{
    if (productCode == TOLVAApplication::ACADEMIC_MODULE)
        return "AC";
    return productCode == TOLVAApplication::GENERAL_TRAINING_MODULE ? "GT" : "";
}

inline QString registrationUrl(const QString& configured)
{
    return configured.isEmpty() ? "https://tolva.example.org/register" : configured;
}

} // namespace tolva::Exam
