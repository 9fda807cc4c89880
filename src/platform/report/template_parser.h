// Reads our template text (described in docs/REPORTS.md) into a Template.
#pragma once

#include "template.h"

#include <QString>
#include <memory>

namespace report {

// Throws db::Error naming the template and line when the text does not read.
std::shared_ptr<Template> parseTemplate(const QString& text, const QString& name, const QString& folder = {});

}  // namespace report
