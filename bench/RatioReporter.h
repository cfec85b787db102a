#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace YarvoBench
{
    /// Prints the usual console table and then, for each (measured, baseline) pair of benchmark
    /// names, the measured time as a multiple of the baseline's time from the same run.
    class RatioReporter : public benchmark::ConsoleReporter
    {
    public:
        explicit RatioReporter(std::vector<std::pair<std::string, std::string>> pairs)
            : m_pairs{ std::move(pairs) }
        {}

        void ReportRuns(const std::vector<Run> &runs) override
        {
            ConsoleReporter::ReportRuns(runs);
            for(const Run &run : runs)
            {
                if(run.run_type == Run::RT_Iteration)
                {
                    m_times[run.benchmark_name()] = run.GetAdjustedRealTime();
                }
            }
        }

        void Finalize() override
        {
            ConsoleReporter::Finalize();
            for(const auto &[measured, baseline] : m_pairs)
            {
                const auto m = m_times.find(measured);
                const auto b = m_times.find(baseline);
                if(m != m_times.end() && b != m_times.end() && b->second > 0)
                {
                    std::printf("ratio %s / %s = %.2f\n", measured.c_str(), baseline.c_str(), m->second / b->second);
                }
            }
        }

    private:
        std::vector<std::pair<std::string, std::string>> m_pairs;
        std::map<std::string, double> m_times;
    };

    /// A benchmark program's main: runs what the command line selects and prints the ratios.
    inline int runWithRatios(int argc, char **argv, std::vector<std::pair<std::string, std::string>> pairs)
    {
        benchmark::Initialize(&argc, argv);
        RatioReporter reporter{ std::move(pairs) };
        benchmark::RunSpecifiedBenchmarks(&reporter);
        benchmark::Shutdown();
        return 0;
    }
} // namespace YarvoBench
