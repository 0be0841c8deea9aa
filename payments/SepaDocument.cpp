/*
 * Renders the whole pain XML text of a credit-transfer or direct-debit run as one string.
 * WriteSepaDocument builds a SepaDocumentBuilder, and its build method writes, in this order, the
 * document element, a group header over all entries, one payment-information block per TSepaBlock
 * from SepaBlocks, and the closing tags. Every line goes through one LineWriter, which joins lines
 * with CR LF and converts Text, Account and Amount parts straight into its buffer. The schema
 * decides the namespace, the shape of the agent and date elements and the local instrument. The
 * transfer flag decides the root element and the party names, and whether mandate and creditor
 * data appear.
 */
#include "payments/SepaDocument.h"

#include "payments/SepaBlocks.h"
#include "payments/SepaText.h"
#include "payments/SepaWriter.h"

namespace kwm {

namespace {

// A value written through the text conversion, cut after it to `maxLength`.
struct Text {
    // Only a view is kept, so the viewed string must outlive the line() call that writes it.
    QStringView value;
    qsizetype maxLength = -1;
};
// An IBAN, BIC or creditor id: converted without blanks, in capitals.
struct Account {
    QStringView value;
};
struct Amount {
    Currency value;
};

// Builds the text line by line: every line but the last ends with CR LF. Values
// are converted straight into the text, so a large document costs no copies.
class LineWriter {
public:
    // The reserved size is only an estimate; a longer text simply makes the buffer grow.
    explicit LineWriter(qsizetype expectedSize) { text_.reserve(expectedSize); }

    template <typename... Parts>
    void line(const Parts&... parts) {
        // The separator goes before each line rather than after it, so the last line has no CR LF.
        // ExportSepaFile adds the final one.
        if (!text_.isEmpty()) text_ += u"\r\n";
        (append(parts), ...);
    }
    // Moves the text out and leaves the writer empty, so build calls it once, at the end.
    QString take() { return std::move(text_); }

private:
    // Plain views such as tags and numbers go in unconverted.
    void append(QStringView part) { text_ += part; }
    void append(const Text& part) { AppendSepaText(text_, part.value, part.maxLength); }
    void append(const Account& part) { AppendSepaAccountText(text_, part.value); }
    void append(const Amount& part) { AppendSepaAmount(text_, part.value); }

    QString text_;
};

// True when the BIC keeps at least one character once written.
bool HasAccountText(QStringView value) {
    // Converts into a throwaway string only to see whether anything is left, so a BIC made only of
    // blanks or dropped characters counts as missing.
    QString converted;
    AppendSepaAccountText(converted, value);
    return !converted.isEmpty();
}

class SepaDocumentBuilder {
public:
    SepaDocumentBuilder(const TAFS_SEPA& writer, const TSepaSchema& schema, int kind)
        : writer_(writer),
          schema_(schema),
          transfer_(kind == skCreditTransfer),
          out_(1200 + writer.Count() * 900) {}

    QString build(const QDateTime& created) {
        writeDocumentElement();
        writeGroupHeader(created);
        // The group header's count and sum cover every entry, while each block's count and sum
        // cover only that block.
        const std::vector<TSepaBlock> blocks = SepaBlocks(writer_.Entries(), transfer_);
        for (std::size_t i = 0; i < blocks.size(); ++i) {
            // The id depends on the number of blocks, so it is computed with the total.
            writePaymentInformation(blocks[i], paymentInformationId(i, blocks.size()));
        }
        out_.line(transfer_ ? u"  </CstmrCdtTrfInitn>" : u"  </CstmrDrctDbtInitn>");
        out_.line(u"</Document>");
        return out_.take();
    }

private:
    // The message id, and with several blocks a number after it: "1000-2".
    QString paymentInformationId(std::size_t index, std::size_t count) const {
        // A single block uses the message id unchanged. With several blocks the id is cut so that
        // id and suffix together still fit kSepaIdLength; block 3 of 12 gets the suffix "-3",
        // which leaves kSepaIdLength - 2 characters for the id.
        if (count == 1) return SepaText(writer_.MessageID);
        const QString suffix = u'-' + QString::number(index + 1);
        QString id;
        AppendSepaText(id, writer_.MessageID, kSepaIdLength - suffix.size());
        return id + suffix;
    }

    void writeDocumentElement() {
        static constexpr QStringView kXsi = u"http://www.w3.org/2001/XMLSchema-instance";
        out_.line(u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
        const QString& v = schema_.Version;
        // Austrian schemas use their own namespace and no schemaLocation. The others name the ISO
        // namespace and the file pain.<version>.xsd.
        if (schema_.Austrian) {
            out_.line(
                QStringLiteral("<Document xmlns=\"APC:STUZZA:payments:ISO:pain:%1:austrian:002\""
                               " xmlns:xsi=\"%2\">")
                    .arg(v, kXsi));
        } else {
            out_.line(QStringLiteral("<Document xmlns=\"urn:iso:std:iso:20022:tech:xsd:pain.%1\""
                                     " xmlns:xsi=\"%2\" xsi:schemaLocation=\"urn:iso:std:iso:20022:"
                                     "tech:xsd:pain.%1 pain.%1.xsd\">")
                          .arg(v, kXsi));
        }
        out_.line(transfer_ ? u"  <CstmrCdtTrfInitn>" : u"  <CstmrDrctDbtInitn>");
    }

    void writeGroupHeader(const QDateTime& created) {
        out_.line(u"   <GrpHdr>");
        out_.line(u"    <MsgId>", Text{writer_.MessageID}, u"</MsgId>");
        // The time of `created` is written as it is, followed by a fixed ".000Z".
        out_.line(u"    <CreDtTm>", created.toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss")),
                  u".000Z</CreDtTm>");
        writeCountAndSum(writer_.Count(), writer_.ControlSum());
        out_.line(u"    <InitgPty>");
        out_.line(u"     <Nm>", Text{writer_.Kontoinhaber, kSepaNameLength}, u"</Nm>");
        out_.line(u"    </InitgPty>");
        out_.line(u"   </GrpHdr>");
    }

    void writeCountAndSum(std::size_t count, Currency sum) {
        out_.line(u"    <NbOfTxs>", QString::number(count), u"</NbOfTxs>");
        out_.line(u"    <CtrlSum>", Amount{sum}, u"</CtrlSum>");
    }

    void writePaymentInformation(const TSepaBlock& block, const QString& id) {
        // Batch booking is asked for only when a block holds more than one entry and
        // Kontoauszug_Sammler is set; ExportSepaFile always clears that flag.
        const bool batch = block.Entries.size() > 1 && writer_.Kontoauszug_Sammler;
        out_.line(u"   <PmtInf>");
        out_.line(u"    <PmtInfId>", id, u"</PmtInfId>");
        out_.line(transfer_ ? u"    <PmtMtd>TRF</PmtMtd>" : u"    <PmtMtd>DD</PmtMtd>");
        out_.line(batch ? u"    <BtchBookg>true</BtchBookg>" : u"    <BtchBookg>false</BtchBookg>");
        writeCountAndSum(block.Entries.size(), block.ControlSum);
        out_.line(u"    <PmtTpInf>");
        out_.line(u"     <SvcLvl>");
        out_.line(u"      <Cd>SEPA</Cd>");
        out_.line(u"     </SvcLvl>");
        if (!transfer_) {
            out_.line(u"     <LclInstrm>");
            out_.line(u"      <Cd>", schema_.LocalInstrument, u"</Cd>");
            out_.line(u"     </LclInstrm>");
            // One sequence type per block: SepaBlocks splits debits by sequence type, so every
            // entry in the block shares it.
            out_.line(u"     <SeqTp>", block.SequenceType, u"</SeqTp>");
        }
        out_.line(u"    </PmtTpInf>");
        // The block's date is the execution date of its first entry.
        writeOrderingSide(SepaDate(block.Date));
        out_.line(u"     <ChrgBr>SLEV</ChrgBr>");
        if (!transfer_) {
            // The creditor scheme id appears only in debits.
            writeCreditorSchemeId();
        }
        for (const TSEPA* entry : block.Entries) {
            transfer_ ? writeTransfer(*entry) : writeDebit(*entry);
        }
        out_.line(u"    </PmtInf>");
    }

    void writeOrderingSide(const QString& date) {
        if (!transfer_) {
            out_.line(u"    <ReqdColltnDt>", date, u"</ReqdColltnDt>");
        } else if (schema_.Iso2019) {
            out_.line(u"    <ReqdExctnDt>");
            out_.line(u"     <Dt>", date, u"</Dt>");
            out_.line(u"    </ReqdExctnDt>");
        } else {
            out_.line(u"    <ReqdExctnDt>", date, u"</ReqdExctnDt>");
        }
        // The ordering party is the debtor of a transfer and the creditor of a debit.
        const QStringView party = transfer_ ? u"Dbtr" : u"Cdtr";
        out_.line(u"     <", party, u">");
        out_.line(u"      <Nm>", Text{writer_.Kontoinhaber, kSepaNameLength}, u"</Nm>");
        out_.line(u"     </", party, u">");
        out_.line(u"     <", party, u"Acct>");
        out_.line(u"      <Id>");
        out_.line(u"       <IBAN>", Account{writer_.IBAN}, u"</IBAN>");
        out_.line(u"      </Id>");
        out_.line(u"     </", party, u"Acct>");
        // The ordering party's agent is required, so a missing BIC writes NOTPROVIDED instead of
        // leaving the agent out.
        writeAgent(u"     ", party, writer_.BIC, true);
    }

    void writeCreditorSchemeId() {
        out_.line(u"     <CdtrSchmeId>");
        out_.line(u"      <Id>");
        out_.line(u"       <PrvtId>");
        out_.line(u"        <Othr>");
        out_.line(u"         <Id>", Account{writer_.GlaeubigerID}, u"</Id>");
        out_.line(u"         <SchmeNm>");
        out_.line(u"          <Prtry>SEPA</Prtry>");
        out_.line(u"         </SchmeNm>");
        out_.line(u"        </Othr>");
        out_.line(u"       </PrvtId>");
        out_.line(u"      </Id>");
        out_.line(u"     </CdtrSchmeId>");
    }

    // "<indent><party>Agt>" with the BIC; without a BIC an optional agent is left
    // out and a required one names no institution ("NOTPROVIDED").
    void writeAgent(QStringView indent, QStringView party, const QString& bic, bool required) {
        const bool hasBic = HasAccountText(bic);
        if (!hasBic && !required) {
            return;
        }
        out_.line(indent, u"<", party, u"Agt>");
        out_.line(indent, u" <FinInstnId>");
        if (!hasBic) {
            out_.line(indent, u"  <Othr>");
            out_.line(indent, u"   <Id>NOTPROVIDED</Id>");
            out_.line(indent, u"  </Othr>");
        } else if (schema_.Iso2019) {
            out_.line(indent, u"  <BICFI>", Account{bic}, u"</BICFI>");
        } else {
            out_.line(indent, u"  <BIC>", Account{bic}, u"</BIC>");
        }
        out_.line(indent, u" </FinInstnId>");
        out_.line(indent, u"</", party, u"Agt>");
    }

    void writePaymentId(const TSEPA& entry) {
        // A reference that is blank, or nothing but characters the conversion drops,
        // would leave the end-to-end id empty.
        QString reference;
        // The reference is cut to kSepaIdLength before the blank test.
        AppendSepaText(reference, entry.Referenz, kSepaIdLength);
        if (reference.trimmed().isEmpty()) {
            reference = QStringLiteral("NOTPROVIDED");
        }
        out_.line(u"      <PmtId>");
        out_.line(u"       <EndToEndId>", reference, u"</EndToEndId>");
        out_.line(u"      </PmtId>");
    }

    void writeCounterparty(const TSEPA& entry, QStringView party) {
        out_.line(u"      <", party, u">");
        out_.line(u"       <Nm>", Text{entry.Name, kSepaNameLength}, u"</Nm>");
        out_.line(u"      </", party, u">");
        out_.line(u"      <", party, u"Acct>");
        out_.line(u"       <Id>");
        out_.line(u"        <IBAN>", Account{entry.IBAN}, u"</IBAN>");
        out_.line(u"       </Id>");
        out_.line(u"      </", party, u"Acct>");
        out_.line(u"      <RmtInf>");
        // The purpose is cut to kSepaPurposeLength.
        out_.line(u"       <Ustrd>", Text{entry.Verwendungszweck, kSepaPurposeLength}, u"</Ustrd>");
        out_.line(u"      </RmtInf>");
    }

    void writeTransfer(const TSEPA& entry) {
        out_.line(u"     <CdtTrfTxInf>");
        writePaymentId(entry);
        out_.line(u"      <Amt>");
        out_.line(u"       <InstdAmt Ccy=\"EUR\">", Amount{entry.Betrag}, u"</InstdAmt>");
        out_.line(u"      </Amt>");
        // In a transfer the creditor agent is optional and is left out when the entry has no BIC.
        writeAgent(u"      ", u"Cdtr", entry.BIC, false);
        writeCounterparty(entry, u"Cdtr");
        out_.line(u"     </CdtTrfTxInf>");
    }

    void writeDebit(const TSEPA& entry) {
        out_.line(u"     <DrctDbtTxInf>");
        writePaymentId(entry);
        out_.line(u"      <InstdAmt Ccy=\"EUR\">", Amount{entry.Betrag}, u"</InstdAmt>");
        out_.line(u"      <DrctDbtTx>");
        out_.line(u"       <MndtRltdInf>");
        // The mandate id goes through SepaMandateId, which is given the schema's
        // BlankFreeMandateId setting.
        out_.line(u"        <MndtId>", SepaMandateId(entry.Mandat, schema_.BlankFreeMandateId),
                  u"</MndtId>");
        out_.line(u"        <DtOfSgntr>", SepaDate(entry.MandatDatum), u"</DtOfSgntr>");
        // Written converted but not trimmed; the checks have only made sure that its trimmed form
        // is true, false, 1 or 0.
        out_.line(u"        <AmdmntInd>", Text{entry.AmdmntInd}, u"</AmdmntInd>");
        out_.line(u"       </MndtRltdInf>");
        out_.line(u"      </DrctDbtTx>");
        // In a debit the debtor agent is required, so an entry without a BIC gets NOTPROVIDED.
        writeAgent(u"      ", u"Dbtr", entry.BIC, true);
        writeCounterparty(entry, u"Dbtr");
        out_.line(u"     </DrctDbtTxInf>");
    }

    const TAFS_SEPA& writer_;
    const TSepaSchema& schema_;
    const bool transfer_;
    LineWriter out_;
};

}  // namespace

QString WriteSepaDocument(const TAFS_SEPA& writer, const TSepaSchema& schema, int kind,
                          const QDateTime& created) {
    // The builder is a temporary whose build runs once.
    return SepaDocumentBuilder(writer, schema, kind).build(created);
}

}  // namespace kwm
