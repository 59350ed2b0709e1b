#!/usr/bin/python3
# SPDX-License-Identifier: GPL-2.0-or-later
"""Writes the reference tables of the ephemeris tests, tests/data/sky/*.txt, from PyEphem
(Debian's python3-ephem, built on XEphem's libastro), an ephemeris independent of ERFA.

    /usr/bin/python3 tools/make_sky_fixtures.py [FOLDER]

FOLDER defaults to tests/data/sky beside this tool. Every moment is a Julian Day in UT.
The program's time scale TT is UT + Delta T of Espenak and Meeus (2006), with their
correction for the Moon's secular acceleration (delta_t_seconds below, the rule
sky/Ephemeris.cpp follows; each table states Delta T per row so that the tests see the two
agree). PyEphem takes its own Delta T, so each body is computed at the PyEphem date whose
TT, date + ephem.delta_t(date), equals the program's TT.
"""

import math
import os
import sys

import ephem

DUBLIN_JD = 2415020.0  # Julian Day of PyEphem's date 0 (1899-12-31 12:00)


def delta_t_seconds(jd_ut):
    """Delta T in seconds: the polynomials on NASA's eclipse pages ("Polynomial expressions
    for Delta T", Espenak and Meeus 2006) plus c = -0.000012932 (y - 1955)^2 outside
    1955..2005, with y = 2000 + (jd - 2451545) / 365.25."""
    y = 2000.0 + (jd_ut - 2451545.0) / 365.25

    def parabola():
        u = (y - 1820.0) / 100.0
        return -20.0 + 32.0 * u * u

    if y < -500.0 or y >= 2150.0:
        dt = parabola()
    elif y >= 2050.0:
        dt = parabola() - 0.5628 * (2150.0 - y)
    else:
        pieces = [
            (500.0, 0.0, 100.0, [10583.6, -1014.41, 33.78311, -5.952053, -0.1798452, 0.022174192, 0.0090316521]),
            (1600.0, 1000.0, 100.0, [1574.2, -556.01, 71.23472, 0.319781, -0.8503463, -0.005050998, 0.0083572073]),
            (1700.0, 1600.0, 1.0, [120.0, -0.9808, -0.01532, 1.0 / 7129.0]),
            (1800.0, 1700.0, 1.0, [8.83, 0.1603, -0.0059285, 0.00013336, -1.0 / 1174000.0]),
            (1860.0, 1800.0, 1.0,
             [13.72, -0.332447, 0.0068612, 0.0041116, -0.00037436, 0.0000121272, -0.0000001699, 0.000000000875]),
            (1900.0, 1860.0, 1.0, [7.62, 0.5737, -0.251754, 0.01680668, -0.0004473624, 1.0 / 233174.0]),
            (1920.0, 1900.0, 1.0, [-2.79, 1.494119, -0.0598939, 0.0061966, -0.000197]),
            (1941.0, 1920.0, 1.0, [21.20, 0.84493, -0.076100, 0.0020936]),
            (1961.0, 1950.0, 1.0, [29.07, 0.407, -1.0 / 233.0, 1.0 / 2547.0]),
            (1986.0, 1975.0, 1.0, [45.45, 1.067, -1.0 / 260.0, -1.0 / 718.0]),
            (2005.0, 2000.0, 1.0, [63.86, 0.3345, -0.060374, 0.0017275, 0.000651814, 0.00002373599]),
            (2050.0, 2000.0, 1.0, [62.92, 0.32217, 0.005589]),
        ]
        until, origin, scale, c = next(p for p in pieces if y < p[0])
        t = (y - origin) / scale
        dt = sum(ck * t ** k for k, ck in enumerate(c))
    if not 1955.0 <= y <= 2005.0:
        dt += -0.000012932 * (y - 1955.0) ** 2
    return dt


def ephem_date_at_tt(jd_ut):
    """The PyEphem date whose TT is jd_ut + delta_t_seconds(jd_ut)."""
    tt = jd_ut + delta_t_seconds(jd_ut) / 86400.0 - DUBLIN_JD
    date = tt
    for _ in range(6):
        date = tt - ephem.delta_t(date) / 86400.0
    return ephem.Date(date)


def jd_of(text):
    """Julian Day (UT) of 'YYYY/MM/DD HH:MM:SS' on PyEphem's calendar: Julian up to
    1582-10-04, Gregorian from 1582-10-15."""
    return float(ephem.Date(text)) + DUBLIN_JD


def label_of(text):
    date, time = text.split(' ')
    y, m, d = date.split('/')
    return '%s-%02d-%02dT%s' % (y, int(m), int(d), time[:5])


# 1600..2400: every 25 years at changing days and hours, and conjunctions (Jupiter with
# Saturn; Venus and Mercury in transit, so with the Earth; Uranus and Neptune found).
PLANET_MOMENTS = ['%d/%d/%d %02d:%02d:00' % (y, 1 + (y // 25) % 12, 1 + (y * 7) % 28, (y * 5) % 24, (y * 13) % 60)
                  for y in range(1600, 2401, 25)] + [
    '1623/7/16 12:00:00', '1631/12/7 05:19:00', '1639/12/4 18:25:00', '1761/6/6 05:19:00',
    '1769/6/3 22:25:00', '1781/3/13 22:00:00', '1846/9/23 23:00:00', '1874/12/9 04:05:00',
    '1882/12/6 17:06:00', '2000/5/28 16:00:00', '2004/6/8 08:20:00', '2012/6/6 01:29:00',
    '2016/5/9 14:57:00', '2019/11/11 15:20:00', '2020/12/21 18:00:00', '2080/3/15 00:00:00',
    '2117/12/11 02:48:00', '2125/12/8 16:01:00',
]

# 1000..3000: every 50 years at changing days and hours, and eclipses (new Moon near 0
# degrees, full Moon near 180).
MOON_MOMENTS = ['%d/%d/%d %02d:%02d:00' % (y, 1 + (y // 50) % 12, 1 + (y * 3) % 28, (y * 7) % 24, (y * 11) % 60)
                for y in range(1000, 2951, 50)] + [
    '2999/12/31 23:00:00', '1133/8/2 12:00:00', '1504/2/29 12:00:00', '1999/8/11 11:03:00',
    '2000/1/21 04:44:00', '2017/8/21 18:25:00', '2024/4/8 18:17:00', '2186/7/16 15:10:00',
]

# 1000..3000: solstices and equinoxes at changing hours, and Greenwich noons.
SUBSOLAR_MOMENTS = ['%d/%d/21 %02d:%02d:00' % (y, 3 * (1 + (y // 50) % 4), (y // 50 * 5) % 24, (y * 17) % 60)
                    for y in range(1000, 3000, 50)] + [
    '2024/11/3 11:43:35', '2024/2/11 12:14:13', '1700/6/21 12:00:00', '2300/12/21 00:00:00',
]

PLANETS = [ephem.Mercury, ephem.Venus, None, ephem.Mars, ephem.Jupiter, ephem.Saturn, ephem.Uranus, ephem.Neptune]

# 1600..2400 every 25 years, and the Sun's and the Earth's crossings of Saturn's ring plane.
SATURN_MOMENTS = ['%d/%d/%d %02d:00:00' % (y, 1 + (y // 25 * 5) % 12, 1 + (y * 11) % 28, (y * 3) % 24)
                  for y in range(1600, 2401, 25)] + [
    '1995/5/22 04:00:00', '2009/8/11 01:00:00', '2025/3/23 06:00:00', '2025/5/6 12:00:00',
]


def planets_row(jd_ut):
    """Per planet, Merkur .. Neptun: heliocentric ecliptic longitude and latitude in degrees,
    distance from the Sun in AU, phase angle in degrees; the Earth's from the Sun's hlon and
    hlat, its phase angle 0."""
    date = ephem_date_at_tt(jd_ut)
    row = [delta_t_seconds(jd_ut)]
    for planet in PLANETS:
        if planet is None:
            sun = ephem.Sun()
            sun.compute(date, epoch=date)
            row += [math.degrees(sun.hlon) % 360.0, math.degrees(sun.hlat), sun.earth_distance, 0.0]
            continue
        body = planet()
        body.compute(date, epoch=date)
        phase_angle = math.degrees(math.acos(max(-1.0, min(1.0, 2.0 * body.phase / 100.0 - 1.0))))
        row += [math.degrees(body.hlon) % 360.0, math.degrees(body.hlat), body.sun_distance, phase_angle]
    return row


def moon_row(jd_ut):
    date = ephem_date_at_tt(jd_ut)
    moon = ephem.Moon()
    moon.compute(date, epoch=date)
    ecliptic = ephem.Ecliptic(moon, epoch=date)
    return [delta_t_seconds(jd_ut), abs(math.degrees(moon.elong)), math.degrees(ecliptic.lon) % 360.0,
            math.degrees(ecliptic.lat), moon.earth_distance]


def subsolar_row(jd_ut):
    sun = ephem.Sun()
    sun.compute(ephem_date_at_tt(jd_ut))
    greenwich = ephem.Observer()
    greenwich.lon = greenwich.lat = '0'
    greenwich.date = jd_ut - DUBLIN_JD
    longitude = math.degrees(ephem.degrees(sun.g_ra - greenwich.sidereal_time()).znorm)
    return [math.degrees(sun.g_dec), longitude]


def saturn_row(jd_ut):
    saturn = ephem.Saturn()
    saturn.compute(ephem_date_at_tt(jd_ut))
    return [delta_t_seconds(jd_ut), math.degrees(saturn.sun_tilt), math.degrees(saturn.earth_tilt)]


COMMON_HEADER = """\
# Made by: /usr/bin/python3 tools/make_sky_fixtures.py (PyEphem {version}, Debian's python3-ephem)
# Moments: Julian Days in UT; the label is the same moment on the calendar (Julian up to
# 1582-10-04, Gregorian after). TT = UT + delta_t: Delta T by the polynomials of Espenak and
# Meeus (2006) on NASA's eclipse pages, plus their lunar secular acceleration correction
# -0.000012932 (y - 1955)^2 s outside 1955..2005, y = 2000 + (jd - 2451545) / 365.25.
# PyEphem applies its own Delta T (ephem.delta_t) to the date it is given: every body below
# was computed at the PyEphem date d with d + ephem.delta_t(d) = TT, so both ephemerides
# stand at the same TT.
"""

HEADERS = {
    'planets.txt': """\
# Columns: label, jd_ut, delta_t (s), then for Merkur, Venus, Erde, Mars, Jupiter, Saturn,
# Uranus, Neptun in turn four: heliocentric ecliptic longitude and latitude (degrees) and
# distance from the Sun (AU), PyEphem's hlon, hlat and sun_distance with epoch set to the
# moment itself (mean ecliptic and equinox of date); and the phase angle, Sun - planet -
# Earth in degrees, from PyEphem's illuminated fraction (phase = 100 (1 + cos angle) / 2).
# The Earth's are the Sun's hlon, hlat and earth_distance, its phase angle 0.
# hlon and hlat are geometric: no light time, no aberration (PyEphem's hlon for Merkur agrees
# with a geometric ephemeris, not with its place one light time earlier, 0.02 degrees away).
""",
    'moon.txt': """\
# Columns: label, jd_ut, delta_t (s), then the Moon seen from the Earth's centre (no
# observer): its elongation from the Sun in degrees (the absolute value of PyEphem's elong,
# from the apparent places of both); its ecliptic longitude and latitude in degrees, mean
# ecliptic and equinox of date (PyEphem's astrometric place with epoch set to the moment);
# its distance in AU (earth_distance).
""",
    'subsolar.txt': """\
# Columns: label, jd_ut, latitude, longitude (degrees, east positive, -180..180) of the point
# with the Sun in the zenith: the Sun's apparent geocentric declination (PyEphem's g_dec), and
# its apparent right ascension (g_ra) less the apparent sidereal time of a Greenwich observer
# (longitude 0) at the UT moment itself.
""",
    'saturn.txt': """\
# Columns: label, jd_ut, delta_t (s), then the Sun's and the Earth's latitude in degrees
# over Saturn's ring plane (its equator), north positive: PyEphem's sun_tilt and earth_tilt
# (the Earth's from its apparent place, light time included).
""",
}


def write_table(folder, name, moments, row_of):
    path = os.path.join(folder, name)
    with open(path, 'w') as out:
        out.write(COMMON_HEADER.format(version=ephem.__version__))
        out.write(HEADERS[name])
        for text in moments:
            jd = jd_of(text)
            out.write('%s %.6f %s\n' % (label_of(text), jd, ' '.join('%.6f' % v for v in row_of(jd))))
    print('wrote', path)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(here), 'tests', 'data', 'sky')
    write_table(folder, 'planets.txt', PLANET_MOMENTS, planets_row)
    write_table(folder, 'moon.txt', MOON_MOMENTS, moon_row)
    write_table(folder, 'subsolar.txt', SUBSOLAR_MOMENTS, subsolar_row)
    write_table(folder, 'saturn.txt', SATURN_MOMENTS, saturn_row)


if __name__ == '__main__':
    main()
