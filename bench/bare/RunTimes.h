// The console reporter of Google Benchmark that also keeps each benchmark's
// time per iteration (in its own unit), so that a program can print the
// ratio of the engine to its bare twin once both have run.
#pragma once

#include <map>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

namespace bench {

class RunTimes : public benchmark::ConsoleReporter {
public:
    struct Time {
        double cpu = 0, real = 0;
    };

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Iteration && !r.error_occurred)
                times[r.benchmark_name()] = {r.GetAdjustedCPUTime(), r.GetAdjustedRealTime()};
        ConsoleReporter::ReportRuns(runs);
    }

    std::map<std::string, Time> times;
};

}  // namespace bench
