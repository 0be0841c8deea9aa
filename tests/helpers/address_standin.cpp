// Stands in for the suite's address program in tests. It appends its working
// folder and arguments, one per line, to the file named by KWM_STANDIN_LOG, and
// after "-TEMP <file>" writes three addresses to that exchange file.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStringList>

namespace {

QByteArray utf16Document(const QString& body) {
    const QString text =
        QChar(0xFEFF) + QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-16\"?>\r\n") + body;
    QByteArray bytes;
    for (QChar c : text) bytes.append(char(c.unicode() & 0xff)).append(char(c.unicode() >> 8));
    return bytes;
}

const char* const kAddresses =
    "<kundenadressen>\r\n"
    "<kundenadr id=\"L100\" wv=\"\" wvtxt=\"\" wvuser=\"\" addrgrp=\"LIEF\">\r\n"
    "  <adr name1=\"Erste Lieferant GmbH\" ort=\"Koeln\" std=\"-1\" aart=\"0\" />\r\n"
    "<alarm val=\"0\"></alarm>\r\n<zinfo></zinfo>\r\n"
    "<pwl>\r\n<pw payway=\"3\" comm=\"Erste\" inst=\"Bank\" bcode=\"\" acc=\"\" c=\"Haupt\" "
    "iban=\"DE02120300000000202051\" bic=\"BYLADEM1001\"/>\r\n</pwl>\r\n"
    "</kundenadr>\r\n"
    "<kundenadr id=\"L200\" addrgrp=\"LIEF\">\r\n<alarm val=\"0\"></alarm>\r\n</kundenadr>\r\n"
    "<kundenadr id=\"L300\" addrgrp=\"KUND\">\r\n<alarm val=\"0\"></alarm>\r\n</kundenadr>\r\n"
    "</kundenadressen>\r\n";

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments().mid(1);
    if (const QString log = qEnvironmentVariable("KWM_STANDIN_LOG"); !log.isEmpty()) {
        QFile file(log);
        if (!file.open(QIODevice::Append)) return 2;
        file.write((QStringList{QDir::currentPath()} + arguments).join(QLatin1Char('\n')).toUtf8() +
                   "\n");
    }
    const int temp = arguments.indexOf(QStringLiteral("-TEMP"));
    if (temp >= 0 && temp + 1 < arguments.size()) {
        QFile exchange(arguments.at(temp + 1));
        if (!exchange.open(QIODevice::WriteOnly)) return 3;
        exchange.write(utf16Document(QString::fromLatin1(kAddresses)));
    }
    return 0;
}
