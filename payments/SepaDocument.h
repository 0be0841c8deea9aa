#pragma once

#include <QDateTime>
#include <QString>

#include "payments/SepaSchema.h"

namespace kwm {

class TAFS_SEPA;

// The document text of the writer's header and entries in `schema`: one
// payment-information block per execution date and sequence type. The caller has
// checked that there are entries and that RefuseUnwritableRun accepts them.
QString WriteSepaDocument(const TAFS_SEPA& writer, const TSepaSchema& schema, int kind,
                          const QDateTime& created);

}  // namespace kwm
