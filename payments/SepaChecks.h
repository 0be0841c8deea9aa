#pragma once

#include "payments/SepaSchema.h"

namespace kwm {

class TAFS_SEPA;

// Throws ESEPAError for the first value of the run that the schemas of `schema`'s
// format would not accept as the writer writes it: a name, purpose or message id
// that the text conversion leaves blank, a message id over 35 characters, an IBAN,
// BIC or creditor id of the wrong shape, a missing BIC where the version needs one,
// a missing date, an amount outside 0.01 to 999,999,999.99, a debit without mandate
// id, or a sequence type or amendment indicator the schemas do not know. The
// message names the ordering party or the entry (its name and line in the run) and
// the field.
void RefuseUnwritableRun(const TAFS_SEPA& writer, const TSepaSchema& schema, bool transfer);

}  // namespace kwm
