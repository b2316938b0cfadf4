// SPDX-License-Identifier: Apache-2.0
// Every day off and every make-up working day (调休上班) of the State Council's notices on
// the public holidays, 2007 to 2027, one run of consecutive days of one kind a row. The
// year's first make-up days may fall in the December before it.
#pragma once

#include "core/calendar.h"
#include "core/tables/table_checks.h"

#include <chrono>
#include <iterator>

namespace quilvar::tables {

// Off marks days of rest under the notices; Work marks make-up working days. Each row of the table
// carries exactly one of the two.
enum class RunKind { Off, Work };

// From the first to the last day, both included.
struct OfficialRun {
    // A run of one day has first equal to last. RunsInOrder refuses a last before first, so every
    // row covers at least one day.
    Date first, last;
    // Applies to every day of the run. A stretch that changes kind needs a new row, which may
    // begin the day after the last one ends.
    RunKind kind;
};

// Short name used in the table so each row fits on one line; it is the same value as RunKind::Off.
inline constexpr RunKind off = RunKind::Off;
// Short name used in the table for RunKind::Work, matching off in width of use.
inline constexpr RunKind work = RunKind::Work;

// clang-format off
inline constexpr OfficialRun kOfficialRuns[] = {
    { MakeDate(2006, 12, 30), MakeDate(2006, 12, 31), work },

    { MakeDate(2007,  1,  1), MakeDate(2007,  1,  3), off  },
    { MakeDate(2007,  2, 17), MakeDate(2007,  2, 17), work },
    { MakeDate(2007,  2, 18), MakeDate(2007,  2, 24), off  },
    { MakeDate(2007,  2, 25), MakeDate(2007,  2, 25), work },
    { MakeDate(2007,  4, 28), MakeDate(2007,  4, 29), work },
    { MakeDate(2007,  5,  1), MakeDate(2007,  5,  7), off  },
    { MakeDate(2007,  9, 29), MakeDate(2007,  9, 30), work },
    { MakeDate(2007, 10,  1), MakeDate(2007, 10,  7), off  },
    { MakeDate(2007, 12, 29), MakeDate(2007, 12, 29), work },
    { MakeDate(2007, 12, 30), MakeDate(2008,  1,  1), off  },

    { MakeDate(2008,  2,  2), MakeDate(2008,  2,  3), work },
    { MakeDate(2008,  2,  6), MakeDate(2008,  2, 12), off  },
    { MakeDate(2008,  4,  4), MakeDate(2008,  4,  6), off  },
    { MakeDate(2008,  5,  1), MakeDate(2008,  5,  3), off  },
    { MakeDate(2008,  5,  4), MakeDate(2008,  5,  4), work },
    { MakeDate(2008,  6,  7), MakeDate(2008,  6,  9), off  },
    { MakeDate(2008,  9, 13), MakeDate(2008,  9, 15), off  },
    { MakeDate(2008,  9, 27), MakeDate(2008,  9, 28), work },
    { MakeDate(2008,  9, 29), MakeDate(2008, 10,  5), off  },

    { MakeDate(2009,  1,  1), MakeDate(2009,  1,  3), off  },
    { MakeDate(2009,  1,  4), MakeDate(2009,  1,  4), work },
    { MakeDate(2009,  1, 24), MakeDate(2009,  1, 24), work },
    { MakeDate(2009,  1, 25), MakeDate(2009,  1, 31), off  },
    { MakeDate(2009,  2,  1), MakeDate(2009,  2,  1), work },
    { MakeDate(2009,  4,  4), MakeDate(2009,  4,  6), off  },
    { MakeDate(2009,  5,  1), MakeDate(2009,  5,  3), off  },
    { MakeDate(2009,  5, 28), MakeDate(2009,  5, 30), off  },
    { MakeDate(2009,  5, 31), MakeDate(2009,  5, 31), work },
    { MakeDate(2009,  9, 27), MakeDate(2009,  9, 27), work },
    { MakeDate(2009, 10,  1), MakeDate(2009, 10,  8), off  },
    { MakeDate(2009, 10, 10), MakeDate(2009, 10, 10), work },

    { MakeDate(2010,  1,  1), MakeDate(2010,  1,  3), off  },
    { MakeDate(2010,  2, 13), MakeDate(2010,  2, 19), off  },
    { MakeDate(2010,  2, 20), MakeDate(2010,  2, 21), work },
    { MakeDate(2010,  4,  3), MakeDate(2010,  4,  5), off  },
    { MakeDate(2010,  5,  1), MakeDate(2010,  5,  3), off  },
    { MakeDate(2010,  6, 12), MakeDate(2010,  6, 13), work },
    { MakeDate(2010,  6, 14), MakeDate(2010,  6, 16), off  },
    { MakeDate(2010,  9, 19), MakeDate(2010,  9, 19), work },
    { MakeDate(2010,  9, 22), MakeDate(2010,  9, 24), off  },
    { MakeDate(2010,  9, 25), MakeDate(2010,  9, 26), work },
    { MakeDate(2010, 10,  1), MakeDate(2010, 10,  7), off  },
    { MakeDate(2010, 10,  9), MakeDate(2010, 10,  9), work },

    { MakeDate(2011,  1,  1), MakeDate(2011,  1,  3), off  },
    { MakeDate(2011,  1, 30), MakeDate(2011,  1, 30), work },
    { MakeDate(2011,  2,  2), MakeDate(2011,  2,  8), off  },
    { MakeDate(2011,  2, 12), MakeDate(2011,  2, 12), work },
    { MakeDate(2011,  4,  2), MakeDate(2011,  4,  2), work },
    { MakeDate(2011,  4,  3), MakeDate(2011,  4,  5), off  },
    { MakeDate(2011,  4, 30), MakeDate(2011,  5,  2), off  },
    { MakeDate(2011,  6,  4), MakeDate(2011,  6,  6), off  },
    { MakeDate(2011,  9, 10), MakeDate(2011,  9, 12), off  },
    { MakeDate(2011, 10,  1), MakeDate(2011, 10,  7), off  },
    { MakeDate(2011, 10,  8), MakeDate(2011, 10,  9), work },
    { MakeDate(2011, 12, 31), MakeDate(2011, 12, 31), work },

    { MakeDate(2012,  1,  1), MakeDate(2012,  1,  3), off  },
    { MakeDate(2012,  1, 21), MakeDate(2012,  1, 21), work },
    { MakeDate(2012,  1, 22), MakeDate(2012,  1, 28), off  },
    { MakeDate(2012,  1, 29), MakeDate(2012,  1, 29), work },
    { MakeDate(2012,  3, 31), MakeDate(2012,  4,  1), work },
    { MakeDate(2012,  4,  2), MakeDate(2012,  4,  4), off  },
    { MakeDate(2012,  4, 28), MakeDate(2012,  4, 28), work },
    { MakeDate(2012,  4, 29), MakeDate(2012,  5,  1), off  },
    { MakeDate(2012,  6, 22), MakeDate(2012,  6, 24), off  },
    { MakeDate(2012,  9, 29), MakeDate(2012,  9, 29), work },
    { MakeDate(2012,  9, 30), MakeDate(2012, 10,  7), off  },

    { MakeDate(2013,  1,  1), MakeDate(2013,  1,  3), off  },
    { MakeDate(2013,  1,  5), MakeDate(2013,  1,  6), work },
    { MakeDate(2013,  2,  9), MakeDate(2013,  2, 15), off  },
    { MakeDate(2013,  2, 16), MakeDate(2013,  2, 17), work },
    { MakeDate(2013,  4,  4), MakeDate(2013,  4,  6), off  },
    { MakeDate(2013,  4,  7), MakeDate(2013,  4,  7), work },
    { MakeDate(2013,  4, 27), MakeDate(2013,  4, 28), work },
    { MakeDate(2013,  4, 29), MakeDate(2013,  5,  1), off  },
    { MakeDate(2013,  6,  8), MakeDate(2013,  6,  9), work },
    { MakeDate(2013,  6, 10), MakeDate(2013,  6, 12), off  },
    { MakeDate(2013,  9, 19), MakeDate(2013,  9, 21), off  },
    { MakeDate(2013,  9, 22), MakeDate(2013,  9, 22), work },
    { MakeDate(2013,  9, 29), MakeDate(2013,  9, 29), work },
    { MakeDate(2013, 10,  1), MakeDate(2013, 10,  7), off  },
    { MakeDate(2013, 10, 12), MakeDate(2013, 10, 12), work },

    { MakeDate(2014,  1,  1), MakeDate(2014,  1,  1), off  },
    { MakeDate(2014,  1, 26), MakeDate(2014,  1, 26), work },
    { MakeDate(2014,  1, 31), MakeDate(2014,  2,  6), off  },
    { MakeDate(2014,  2,  8), MakeDate(2014,  2,  8), work },
    { MakeDate(2014,  4,  5), MakeDate(2014,  4,  5), off  },
    { MakeDate(2014,  4,  7), MakeDate(2014,  4,  7), off  },
    { MakeDate(2014,  5,  1), MakeDate(2014,  5,  3), off  },
    { MakeDate(2014,  5,  4), MakeDate(2014,  5,  4), work },
    { MakeDate(2014,  6,  2), MakeDate(2014,  6,  2), off  },
    { MakeDate(2014,  9,  8), MakeDate(2014,  9,  8), off  },
    { MakeDate(2014,  9, 28), MakeDate(2014,  9, 28), work },
    { MakeDate(2014, 10,  1), MakeDate(2014, 10,  7), off  },
    { MakeDate(2014, 10, 11), MakeDate(2014, 10, 11), work },

    { MakeDate(2015,  1,  1), MakeDate(2015,  1,  3), off  },
    { MakeDate(2015,  1,  4), MakeDate(2015,  1,  4), work },
    { MakeDate(2015,  2, 15), MakeDate(2015,  2, 15), work },
    { MakeDate(2015,  2, 18), MakeDate(2015,  2, 24), off  },
    { MakeDate(2015,  2, 28), MakeDate(2015,  2, 28), work },
    { MakeDate(2015,  4,  5), MakeDate(2015,  4,  6), off  },
    { MakeDate(2015,  5,  1), MakeDate(2015,  5,  1), off  },
    { MakeDate(2015,  6, 20), MakeDate(2015,  6, 20), off  },
    { MakeDate(2015,  6, 22), MakeDate(2015,  6, 22), off  },
    { MakeDate(2015,  9,  3), MakeDate(2015,  9,  5), off  },
    { MakeDate(2015,  9,  6), MakeDate(2015,  9,  6), work },
    { MakeDate(2015,  9, 27), MakeDate(2015,  9, 27), off  },
    { MakeDate(2015, 10,  1), MakeDate(2015, 10,  7), off  },
    { MakeDate(2015, 10, 10), MakeDate(2015, 10, 10), work },

    { MakeDate(2016,  1,  1), MakeDate(2016,  1,  1), off  },
    { MakeDate(2016,  2,  6), MakeDate(2016,  2,  6), work },
    { MakeDate(2016,  2,  7), MakeDate(2016,  2, 13), off  },
    { MakeDate(2016,  2, 14), MakeDate(2016,  2, 14), work },
    { MakeDate(2016,  4,  4), MakeDate(2016,  4,  4), off  },
    { MakeDate(2016,  5,  1), MakeDate(2016,  5,  2), off  },
    { MakeDate(2016,  6,  9), MakeDate(2016,  6, 11), off  },
    { MakeDate(2016,  6, 12), MakeDate(2016,  6, 12), work },
    { MakeDate(2016,  9, 15), MakeDate(2016,  9, 17), off  },
    { MakeDate(2016,  9, 18), MakeDate(2016,  9, 18), work },
    { MakeDate(2016, 10,  1), MakeDate(2016, 10,  7), off  },
    { MakeDate(2016, 10,  8), MakeDate(2016, 10,  9), work },

    { MakeDate(2017,  1,  1), MakeDate(2017,  1,  2), off  },
    { MakeDate(2017,  1, 22), MakeDate(2017,  1, 22), work },
    { MakeDate(2017,  1, 27), MakeDate(2017,  2,  2), off  },
    { MakeDate(2017,  2,  4), MakeDate(2017,  2,  4), work },
    { MakeDate(2017,  4,  1), MakeDate(2017,  4,  1), work },
    { MakeDate(2017,  4,  2), MakeDate(2017,  4,  4), off  },
    { MakeDate(2017,  5,  1), MakeDate(2017,  5,  1), off  },
    { MakeDate(2017,  5, 27), MakeDate(2017,  5, 27), work },
    { MakeDate(2017,  5, 28), MakeDate(2017,  5, 30), off  },
    { MakeDate(2017,  9, 30), MakeDate(2017,  9, 30), work },
    { MakeDate(2017, 10,  1), MakeDate(2017, 10,  8), off  },

    { MakeDate(2018,  1,  1), MakeDate(2018,  1,  1), off  },
    { MakeDate(2018,  2, 11), MakeDate(2018,  2, 11), work },
    { MakeDate(2018,  2, 15), MakeDate(2018,  2, 21), off  },
    { MakeDate(2018,  2, 24), MakeDate(2018,  2, 24), work },
    { MakeDate(2018,  4,  5), MakeDate(2018,  4,  7), off  },
    { MakeDate(2018,  4,  8), MakeDate(2018,  4,  8), work },
    { MakeDate(2018,  4, 28), MakeDate(2018,  4, 28), work },
    { MakeDate(2018,  4, 29), MakeDate(2018,  5,  1), off  },
    { MakeDate(2018,  6, 18), MakeDate(2018,  6, 18), off  },
    { MakeDate(2018,  9, 24), MakeDate(2018,  9, 24), off  },
    { MakeDate(2018,  9, 29), MakeDate(2018,  9, 30), work },
    { MakeDate(2018, 10,  1), MakeDate(2018, 10,  7), off  },
    { MakeDate(2018, 12, 29), MakeDate(2018, 12, 29), work },
    { MakeDate(2018, 12, 30), MakeDate(2019,  1,  1), off  },

    { MakeDate(2019,  2,  2), MakeDate(2019,  2,  3), work },
    { MakeDate(2019,  2,  4), MakeDate(2019,  2, 10), off  },
    { MakeDate(2019,  4,  5), MakeDate(2019,  4,  5), off  },
    { MakeDate(2019,  4, 28), MakeDate(2019,  4, 28), work },
    { MakeDate(2019,  5,  1), MakeDate(2019,  5,  4), off  },
    { MakeDate(2019,  5,  5), MakeDate(2019,  5,  5), work },
    { MakeDate(2019,  6,  7), MakeDate(2019,  6,  7), off  },
    { MakeDate(2019,  9, 13), MakeDate(2019,  9, 13), off  },
    { MakeDate(2019,  9, 29), MakeDate(2019,  9, 29), work },
    { MakeDate(2019, 10,  1), MakeDate(2019, 10,  7), off  },
    { MakeDate(2019, 10, 12), MakeDate(2019, 10, 12), work },

    { MakeDate(2020,  1,  1), MakeDate(2020,  1,  1), off  },
    { MakeDate(2020,  1, 19), MakeDate(2020,  1, 19), work },
    { MakeDate(2020,  1, 24), MakeDate(2020,  2,  2), off  },
    { MakeDate(2020,  2,  3), MakeDate(2020,  2,  3), work },
    { MakeDate(2020,  4,  4), MakeDate(2020,  4,  6), off  },
    { MakeDate(2020,  4, 26), MakeDate(2020,  4, 26), work },
    { MakeDate(2020,  5,  1), MakeDate(2020,  5,  5), off  },
    { MakeDate(2020,  5,  9), MakeDate(2020,  5,  9), work },
    { MakeDate(2020,  6, 25), MakeDate(2020,  6, 27), off  },
    { MakeDate(2020,  6, 28), MakeDate(2020,  6, 28), work },
    { MakeDate(2020,  9, 27), MakeDate(2020,  9, 27), work },
    { MakeDate(2020, 10,  1), MakeDate(2020, 10,  8), off  },
    { MakeDate(2020, 10, 10), MakeDate(2020, 10, 10), work },

    { MakeDate(2021,  1,  1), MakeDate(2021,  1,  3), off  },
    { MakeDate(2021,  2,  7), MakeDate(2021,  2,  7), work },
    { MakeDate(2021,  2, 11), MakeDate(2021,  2, 17), off  },
    { MakeDate(2021,  2, 20), MakeDate(2021,  2, 20), work },
    { MakeDate(2021,  4,  3), MakeDate(2021,  4,  5), off  },
    { MakeDate(2021,  4, 25), MakeDate(2021,  4, 25), work },
    { MakeDate(2021,  5,  1), MakeDate(2021,  5,  5), off  },
    { MakeDate(2021,  5,  8), MakeDate(2021,  5,  8), work },
    { MakeDate(2021,  6, 12), MakeDate(2021,  6, 14), off  },
    { MakeDate(2021,  9, 18), MakeDate(2021,  9, 18), work },
    { MakeDate(2021,  9, 19), MakeDate(2021,  9, 21), off  },
    { MakeDate(2021,  9, 26), MakeDate(2021,  9, 26), work },
    { MakeDate(2021, 10,  1), MakeDate(2021, 10,  7), off  },
    { MakeDate(2021, 10,  9), MakeDate(2021, 10,  9), work },

    { MakeDate(2022,  1,  1), MakeDate(2022,  1,  3), off  },
    { MakeDate(2022,  1, 29), MakeDate(2022,  1, 30), work },
    { MakeDate(2022,  1, 31), MakeDate(2022,  2,  6), off  },
    { MakeDate(2022,  4,  2), MakeDate(2022,  4,  2), work },
    { MakeDate(2022,  4,  3), MakeDate(2022,  4,  5), off  },
    { MakeDate(2022,  4, 24), MakeDate(2022,  4, 24), work },
    { MakeDate(2022,  4, 30), MakeDate(2022,  5,  4), off  },
    { MakeDate(2022,  5,  7), MakeDate(2022,  5,  7), work },
    { MakeDate(2022,  6,  3), MakeDate(2022,  6,  5), off  },
    { MakeDate(2022,  9, 10), MakeDate(2022,  9, 12), off  },
    { MakeDate(2022, 10,  1), MakeDate(2022, 10,  7), off  },
    { MakeDate(2022, 10,  8), MakeDate(2022, 10,  9), work },
    { MakeDate(2022, 12, 31), MakeDate(2023,  1,  2), off  },

    { MakeDate(2023,  1, 21), MakeDate(2023,  1, 27), off  },
    { MakeDate(2023,  1, 28), MakeDate(2023,  1, 29), work },
    { MakeDate(2023,  4,  5), MakeDate(2023,  4,  5), off  },
    { MakeDate(2023,  4, 23), MakeDate(2023,  4, 23), work },
    { MakeDate(2023,  4, 29), MakeDate(2023,  5,  3), off  },
    { MakeDate(2023,  5,  6), MakeDate(2023,  5,  6), work },
    { MakeDate(2023,  6, 22), MakeDate(2023,  6, 24), off  },
    { MakeDate(2023,  6, 25), MakeDate(2023,  6, 25), work },
    { MakeDate(2023,  9, 29), MakeDate(2023, 10,  6), off  },
    { MakeDate(2023, 10,  7), MakeDate(2023, 10,  8), work },

    { MakeDate(2024,  1,  1), MakeDate(2024,  1,  1), off  },
    { MakeDate(2024,  2,  4), MakeDate(2024,  2,  4), work },
    { MakeDate(2024,  2, 10), MakeDate(2024,  2, 17), off  },
    { MakeDate(2024,  2, 18), MakeDate(2024,  2, 18), work },
    { MakeDate(2024,  4,  4), MakeDate(2024,  4,  6), off  },
    { MakeDate(2024,  4,  7), MakeDate(2024,  4,  7), work },
    { MakeDate(2024,  4, 28), MakeDate(2024,  4, 28), work },
    { MakeDate(2024,  5,  1), MakeDate(2024,  5,  5), off  },
    { MakeDate(2024,  5, 11), MakeDate(2024,  5, 11), work },
    { MakeDate(2024,  6, 10), MakeDate(2024,  6, 10), off  },
    { MakeDate(2024,  9, 14), MakeDate(2024,  9, 14), work },
    { MakeDate(2024,  9, 15), MakeDate(2024,  9, 17), off  },
    { MakeDate(2024,  9, 29), MakeDate(2024,  9, 29), work },
    { MakeDate(2024, 10,  1), MakeDate(2024, 10,  7), off  },
    { MakeDate(2024, 10, 12), MakeDate(2024, 10, 12), work },

    { MakeDate(2025,  1,  1), MakeDate(2025,  1,  1), off  },
    { MakeDate(2025,  1, 26), MakeDate(2025,  1, 26), work },
    { MakeDate(2025,  1, 28), MakeDate(2025,  2,  4), off  },
    { MakeDate(2025,  2,  8), MakeDate(2025,  2,  8), work },
    { MakeDate(2025,  4,  4), MakeDate(2025,  4,  6), off  },
    { MakeDate(2025,  4, 27), MakeDate(2025,  4, 27), work },
    { MakeDate(2025,  5,  1), MakeDate(2025,  5,  5), off  },
    { MakeDate(2025,  5, 31), MakeDate(2025,  6,  2), off  },
    { MakeDate(2025,  9, 28), MakeDate(2025,  9, 28), work },
    { MakeDate(2025, 10,  1), MakeDate(2025, 10,  8), off  },
    { MakeDate(2025, 10, 11), MakeDate(2025, 10, 11), work },

    { MakeDate(2026,  1,  1), MakeDate(2026,  1,  3), off  },
    { MakeDate(2026,  1,  4), MakeDate(2026,  1,  4), work },
    { MakeDate(2026,  2, 14), MakeDate(2026,  2, 14), work },
    { MakeDate(2026,  2, 15), MakeDate(2026,  2, 23), off  },
    { MakeDate(2026,  2, 28), MakeDate(2026,  2, 28), work },
    { MakeDate(2026,  4,  4), MakeDate(2026,  4,  6), off  },
    { MakeDate(2026,  5,  1), MakeDate(2026,  5,  5), off  },
    { MakeDate(2026,  5,  9), MakeDate(2026,  5,  9), work },
    { MakeDate(2026,  6, 19), MakeDate(2026,  6, 21), off  },
    { MakeDate(2026,  9, 20), MakeDate(2026,  9, 20), work },
    { MakeDate(2026,  9, 25), MakeDate(2026,  9, 27), off  },
    { MakeDate(2026, 10,  1), MakeDate(2026, 10,  7), off  },
    { MakeDate(2026, 10, 10), MakeDate(2026, 10, 10), work },

    { MakeDate(2027,  1,  1), MakeDate(2027,  1,  3), off  },
    { MakeDate(2027,  1, 31), MakeDate(2027,  1, 31), work },
    { MakeDate(2027,  2,  5), MakeDate(2027,  2, 13), off  },
    { MakeDate(2027,  2, 14), MakeDate(2027,  2, 14), work },
    { MakeDate(2027,  4,  3), MakeDate(2027,  4,  5), off  },
    { MakeDate(2027,  5,  1), MakeDate(2027,  5,  5), off  },
    { MakeDate(2027,  5,  8), MakeDate(2027,  5,  8), work },
    { MakeDate(2027,  6,  9), MakeDate(2027,  6,  9), off  },
    { MakeDate(2027,  9, 15), MakeDate(2027,  9, 15), off  },
    { MakeDate(2027,  9, 26), MakeDate(2027,  9, 26), work },
    { MakeDate(2027, 10,  1), MakeDate(2027, 10,  7), off  },
    { MakeDate(2027, 10,  9), MakeDate(2027, 10,  9), work },
};

// clang-format on

constexpr int DaysBetween(Date from, Date to)
{
    // Both dates are turned into std::chrono::sys_days and the day count of their difference is
    // taken. The result is negative when to is before from, and zero for the same day. A run from
    // the first to the seventh of a month gives 6. Because whole days are counted, runs that cross
    // a month or year end need no special handling.
    return static_cast<int>((std::chrono::sys_days { to } - std::chrono::sys_days { from }).count());
}

// Runs of real dates, each after the one before it, that neither overlap nor touch one
// of the same kind (two such runs would be one).
constexpr bool RunsInOrder()
{
    // Bound by reference, so the checks read the table in place during constant evaluation.
    const auto& runs = kOfficialRuns;
    // Both the first and the last column must pass RealDatesInOrder. Ordering the last days as
    // well catches a long run whose end reaches past a later run's start.
    if (!RealDatesInOrder(runs, &OfficialRun::first) || !RealDatesInOrder(runs, &OfficialRun::last))
        return false;
    // Only neighbouring rows are compared. Because the columns are ordered, a fault between rows
    // further apart also shows between some pair of neighbours.
    for (std::size_t i = 0; i < std::size(runs); ++i) {
        // A run whose last day comes before its first is refused. A single-day run, with a
        // difference of 0, passes.
        if (DaysBetween(runs[i].first, runs[i].last) < 0)
            return false;
        // The gap from the previous run's last day to this run's first must be at least 1 between
        // runs of different kinds, so a work day may sit right before a run of days off. Between
        // two runs of the same kind it must be at least 2, leaving at least one day between them;
        // otherwise they would be one run. Two off runs ending on the 5th and starting on the 7th
        // give 2 and pass. Starting on the 6th gives 1 and fails. Any overlap gives 0 or less and
        // always fails.
        if (i > 0
            && DaysBetween(runs[i - 1].last, runs[i].first) < (runs[i - 1].kind == runs[i].kind ? 2 : 1))
            return false;
    }
    // Reached only when every row and every neighbouring pair has passed.
    return true;
}

// Counts the days of one kind across the whole table. Each run adds its DaysBetween plus one,
// since both ends are included. A run from the first to the seventh adds 6 + 1 = 7, and a
// single-day run adds 1.
constexpr int DaysOfKind(RunKind kind)
{
    // Starts at zero; a kind with no runs gives 0.
    int days = 0;
    // Runs of the other kind add 0. Because RunsInOrder keeps runs from overlapping, no day is
    // counted twice.
    for (const OfficialRun& run : kOfficialRuns)
        days += run.kind == kind ? DaysBetween(run.first, run.last) + 1 : 0;
    // Runs inside a static_assert, so the loop is evaluated when the program is built.
    return days;
}

// Pins the number of rows. A row split, merged, added or removed needs this number and the day
// totals below changed with it.
static_assert(std::size(kOfficialRuns) == 258);
// A table that breaks the order, length or gap rules stops the build here, not at run time.
static_assert(RunsInOrder());
// Pins the day totals, 712 in all. A run made longer or shorter, or one whose kind is flipped,
// changes a total even when the row count stays at 258, so such edits cannot pass silently.
static_assert(DaysOfKind(RunKind::Off) == 574 && DaysOfKind(RunKind::Work) == 138);

} // namespace quilvar::tables
