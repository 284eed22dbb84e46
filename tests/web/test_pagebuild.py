#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The page's build (web/tools/makepage.py): the same sources build the same page."""
import io
import os
import pathlib
import sys
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "web" / "tools"))
import makepage  # noqa: E402
from fontTools.ttLib import TTFont  # noqa: E402

FONT = os.environ.get("HIREI_FONT", "/usr/share/fonts/opentype/ipafont-gothic/ipagp.ttf")


class PageBuild(unittest.TestCase):
    def test_the_font_subset_keeps_the_faces_own_date(self):
        # Stamped with the time it was made, the subset made every build another page.
        subset = TTFont(io.BytesIO(makepage.font_subset(FONT, "比例0123")))
        self.assertEqual(subset["head"].modified, TTFont(FONT)["head"].modified)


if __name__ == "__main__":
    unittest.main()
