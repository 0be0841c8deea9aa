// Loading, changing and saving an INI file of N keys in ten sections, the
// largest near 30 MB. Time must grow linearly with N: the fitted complexity
// is reported after the runs.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

#include "core/IniFile.h"

using namespace kwm;

namespace {

QByteArray iniText(int keys) {
    QByteArray text;
    for (int k = 0; k < keys; ++k) {
        if (k % (keys / 10) == 0) text += "[Abschnitt" + QByteArray::number(k) + "]\r\n";
        text += "Spalte" + QByteArray::number(k) + "Breite=" + QByteArray::number(k % 500) + "\r\n";
    }
    return text;
}

void BM_IniFileLoadChangeAndSave(benchmark::State& state) {
    const int keys = static_cast<int>(state.range(0));
    QTemporaryDir folder;
    const QString fileName = folder.filePath(QStringLiteral("GROSS.INI"));
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(iniText(keys)) < 0 || !file.flush())
        state.SkipWithError("the INI file could not be written");
    file.close();
    for (auto _ : state) {
        IniFile ini(fileName);
        ini.writeString(QStringLiteral("abschnitt0"), QStringLiteral("spalte0breite"),
                        QStringLiteral("80"));
        if (!ini.save()) state.SkipWithError("the INI file could not be saved");
    }
    state.SetComplexityN(keys);
    state.SetItemsProcessed(state.iterations() * keys);
}
BENCHMARK(BM_IniFileLoadChangeAndSave)
    ->RangeMultiplier(10)
    ->Range(1000, 1000000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

}  // namespace

BENCHMARK_MAIN();
