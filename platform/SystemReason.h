#pragma once

#include <QString>

// The system's reason for a failed file operation (an errno value) in the
// program's language: "Keine Berechtigung" for EACCES, as the German C
// library says it; a reason without a German text here comes as the C
// library gives it.
QString SystemReasonText(int errorNumber);
