#!/usr/bin/python3
# SPDX-License-Identifier: GPL-2.0-or-later
"""Writes tests/data/sky/moon_directions.txt: where the moons of Jupiter, Saturn and Uranus
stand at a set of moments according to PyEphem (Debian's python3-ephem), a second ephemeris
independent of sky/MoonOrbits.cpp, for the moon orbit tests.

    /usr/bin/python3 tools/make_moon_fixtures.py [output file]

It uses Debian's python3, the one that has the ephem module. Run with --check it writes
nothing and prints the checks of PyEphem's sky-plane conventions instead.
"""

import math
import sys

import ephem

# The moments, as UT calendar dates. Jupiter over 1600..2400 (including Galileo's night of
# 1610-01-13); Saturn and Uranus only over 1999..2040, the span PyEphem has their moons for from
# its tables: outside it, PyEphem's older theory for Saturn's moons strays by up to 180 degrees.
WIDE_DATES = [
    "1600/3/5 6:00", "1610/1/13 17:00", "1666/9/2 3:00", "1700/6/21 0:00", "1757/11/30 20:00",
    "1801/4/15 9:30", "1859/8/1 12:00", "1900/2/28 0:00", "1957/10/4 19:00", "1999/8/11 11:00",
    "2004/6/8 5:00", "2012/6/6 1:00", "2024/4/8 18:00", "2038/1/19 3:14", "2061/7/28 0:00",
    "2117/12/11 2:00", "2150/5/5 15:00", "2203/3/3 3:03", "2255/9/9 9:00", "2300/1/1 0:00",
    "2347/7/7 7:00", "2399/12/31 23:00",
]
TABLE_DATES = [
    "1999/3/1 0:00", "2001/9/11 13:00", "2004/2/29 6:00", "2007/12/7 22:00", "2010/5/20 4:00",
    "2013/8/31 17:00", "2017/8/21 18:00", "2020/12/21 18:00", "2024/4/8 18:00", "2028/7/22 3:00",
    "2031/11/14 9:00", "2035/6/2 12:00", "2039/10/16 21:00",
]

# The planets' north poles (RA, Dec in degrees, J2000 equatorial), IAU WGCCRE 2015 values
# at J2000.0, and the moons with their German names as the viewer knows them.
PLANETS = [
    (ephem.Jupiter, 268.057, 64.495, WIDE_DATES,
     [("Io", ephem.Io), ("Europa", ephem.Europa), ("Ganymed", ephem.Ganymede), ("Kallisto", ephem.Callisto)]),
    (ephem.Saturn, 40.589, 83.537, TABLE_DATES,
     [("Titan", ephem.Titan), ("Rhea", ephem.Rhea), ("Dione", ephem.Dione), ("Tethys", ephem.Tethys),
      ("Iapetus", ephem.Iapetus)]),
    (ephem.Uranus, 257.311, -15.175, TABLE_DATES,
     [("Oberon", ephem.Oberon), ("Titania", ephem.Titania), ("Umbriel", ephem.Umbriel), ("Ariel", ephem.Ariel),
      ("Miranda", ephem.Miranda)]),
]

DUBLIN_JD = 2415020.0  # PyEphem dates count days from JD 2415020.0 (1899-12-31 12:00)
SECONDS_PER_DAY = 86400.0
LIGHT_SECONDS_PER_AU = 499.004784


def unit_vector(ra, dec):
    return (math.cos(dec) * math.cos(ra), math.cos(dec) * math.sin(ra), math.sin(dec))


def scaled(v, k):
    return tuple(c * k for c in v)


def added(*vs):
    return tuple(sum(cs) for cs in zip(*vs))


def dot(a, b):
    return sum(x * y for x, y in zip(a, b))


def cross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def normalized(v):
    return scaled(v, 1.0 / math.sqrt(dot(v, v)))


def to_j2000(v, date):
    """A direction in the equatorial frame of `date` turned into the J2000 frame (PyEphem's precession)."""
    v = normalized(v)
    of_date = ephem.Equatorial(math.atan2(v[1], v[0]), math.asin(v[2]), epoch=date)
    j2000 = ephem.Equatorial(of_date, epoch=ephem.J2000)
    return unit_vector(j2000.ra, j2000.dec)


def moon_offset_of_date(planet, moon):
    """The moon's offset from its planet in planet radii, equatorial frame of the date computed.

    PyEphem: x is how far east of the planet the moon stands on the sky, y how far south, z how
    much nearer the Earth; all in the planet's apparent frame of date (--check shows it)."""
    toward = unit_vector(planet.g_ra, planet.g_dec)
    east = (-math.sin(planet.g_ra), math.cos(planet.g_ra), 0.0)
    north = cross(toward, east)
    return added(scaled(east, moon.x), scaled(north, -moon.y), scaled(toward, -moon.z))


def ut_of_tt(jd_tt):
    """The PyEphem (UT) date of a TT Julian Day, with PyEphem's own Delta T."""
    ut = jd_tt - DUBLIN_JD
    for _ in range(3):
        ut = jd_tt - DUBLIN_JD - ephem.delta_t(ephem.Date(ut)) / SECONDS_PER_DAY
    return ut


def tt_of_ut(ut_text):
    ut = ephem.Date(ut_text)
    return ut + DUBLIN_JD + ephem.delta_t(ut) / SECONDS_PER_DAY


def sun_from_planet(planet_class, ut):
    """Unit vector from the planet to the Sun, J2000 equatorial: the Sun's and the planet's
    astrometric geocentric positions (J2000) subtracted."""
    sun = ephem.Sun()
    sun.compute(ephem.Date(ut), epoch=ephem.J2000)
    planet = planet_class()
    planet.compute(ephem.Date(ut), epoch=ephem.J2000)
    to_sun = scaled(unit_vector(sun.a_ra, sun.a_dec), sun.earth_distance)
    to_planet = scaled(unit_vector(planet.a_ra, planet.a_dec), planet.earth_distance)
    return normalized(added(to_sun, scaled(to_planet, -1.0)))


def light_days(planet_class, ut):
    """Earth-planet light time in days for the planet as seen at `ut`, light time later."""
    planet = planet_class()
    seen = ut
    for _ in range(3):
        planet.compute(ephem.Date(seen))
        seen = ut + planet.earth_distance * LIGHT_SECONDS_PER_AU / SECONDS_PER_DAY
    return seen - ut


def moon_direction(planet_class, moon_class, planet_date, moon_date):
    """Unit vector, J2000 equatorial, from the planet to the moon: PyEphem's moon theory run at
    `moon_date`, its offset laid out on the sky of the planet seen at `planet_date`."""
    planet = planet_class()
    moon = moon_class()
    moon.compute(ephem.Date(moon_date))
    planet.compute(ephem.Date(planet_date))
    return to_j2000(moon_offset_of_date(planet, moon), ephem.Date(planet_date))


def rows():
    for planet_class, pole_ra, pole_dec, dates, moons in PLANETS:
        for text in dates:
            jd_tt = tt_of_ut(text)
            ut = ut_of_tt(jd_tt)
            sun = sun_from_planet(planet_class, ut)
            light = light_days(planet_class, ut)
            for name, moon_class in moons:
                # PyEphem's moon theories take the date as their dynamical time: the TT itself.
                moon = moon_direction(planet_class, moon_class, ut + light, jd_tt - DUBLIN_JD + light)
                yield jd_tt, name, moon, sun, pole_ra, pole_dec


HEADER = """\
# Directions of the moons of Jupiter, Saturn and Uranus from their planets, by PyEphem {version}
# (Debian's python3-ephem), for the moon orbit tests. Made by
#     /usr/bin/python3 tools/make_moon_fixtures.py tests/data/sky/moon_directions.txt
#
# Moments: UT calendar dates listed in the tool, turned into TT with PyEphem's own Delta T
# (ephem.delta_t); each row gives that TT. PyEphem shows the moons as seen from the Earth,
# light-delayed, so the row's geometric directions at TT t come from PyEphem a light time later
# (the Earth-planet distance times 499.004784 s per au, iterated). Delta T: PyEphem's dates are
# UT, and the planets and the Sun are computed at the UT of t (t - Delta T, iterated) plus the
# light time; but PyEphem's moon theories take the date they are given as their dynamical time,
# without Delta T (run at the UT instead, Io and Europa lag by their mean motion times Delta T,
# 2.5 and 1.2 degrees in 2400), so the moons are computed at the PyEphem date whose number is the
# TT plus the light time.
#
# PyEphem's moon offsets x, y, z (planet radii) are taken as: x towards east on the sky, y
# towards south, z towards the Earth, in the planet's apparent equatorial frame of date; they are
# turned into J2000 axes with PyEphem's precession. Checked by --check: over one orbit the 3D
# distance follows the orbit's eccentricity, and the orbit's pole lies near the planet's pole
# (Uranus's moons circle its IAU north pole clockwise, as Uranus turns).
#
# PyEphem has the moons from its tables only for 1999..2040; outside that span Jupiter's four come
# from an older theory, good to about a degree, and Saturn's from one whose orbit planes stand some
# degrees off Saturn's equator and whose moons stray by up to 180 degrees: the Saturn rows keep to
# 1999..2040.
#
# Columns, whitespace-separated:
#   1     TT Julian Day of the moment
#   2     moon, German name
#   3-5   unit vector planet -> moon, J2000 equatorial (ICRS axes) x y z, geometric at that TT
#   6-8   unit vector planet -> Sun, J2000 equatorial, from the Sun's and the planet's
#         astrometric geocentric positions (J2000) at the moment
#   9-10  the planet's north pole, RA and Dec in degrees (IAU WGCCRE 2015, at J2000.0)
"""


def write(path):
    with open(path, "w") as out:
        out.write(HEADER.format(version=ephem.__version__))
        for jd_tt, name, moon, sun, pole_ra, pole_dec in rows():
            out.write("%.6f %-8s % .9f % .9f % .9f % .9f % .9f % .9f %.3f %.3f\n"
                      % ((jd_tt, name) + moon + sun + (pole_ra, pole_dec)))


def orbit_check(planet_class, moon_class, pole, start, period_days):
    """Distance range (planet radii) and angle (degrees) of the orbit's pole from `pole` over one orbit."""
    offsets = []
    for k in range(48):
        ut = ephem.Date(start) + period_days * k / 48.0
        planet = planet_class()
        moon = moon_class()
        planet.compute(ephem.Date(ut))
        moon.compute(ephem.Date(ut))
        offsets.append(scaled(to_j2000(moon_offset_of_date(planet, moon), ephem.Date(ut)),
                              math.sqrt(moon.x ** 2 + moon.y ** 2 + moon.z ** 2)))
    spin = (0.0, 0.0, 0.0)
    for a, b in zip(offsets, offsets[1:]):
        spin = added(spin, cross(a, b))
    distances = [math.sqrt(dot(v, v)) for v in offsets]
    angle = math.degrees(math.acos(dot(normalized(spin), pole)))
    return min(distances), max(distances), angle


def check():
    for start in ["2005/1/1", "2030/1/1"]:
        for planet_class, pole_ra, pole_dec, _, moons in PLANETS:
            pole = unit_vector(math.radians(pole_ra), math.radians(pole_dec))
            for name, moon_class in moons:
                period = {"Kallisto": 16.7, "Titan": 16.0, "Iapetus": 79.4, "Oberon": 13.5}.get(name, 4.6)
                low, high, angle = orbit_check(planet_class, moon_class, pole, start, period)
                print("%s %-8s distance %.3f..%.3f radii, orbit pole %.2f deg from the planet's"
                      % (start, name, low, high, angle))


if __name__ == "__main__":
    if sys.argv[1:] == ["--check"]:
        check()
    else:
        write(sys.argv[1] if len(sys.argv) > 1 else "tests/data/sky/moon_directions.txt")
