#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The page for a pupil who cannot see it or does not use a mouse: axe-core finds no serious or
critical fault at start, in a stop, after a full run with every overlay ticked and in full screen;
Tab and Shift+Tab go through the controls in the design's order with the focus drawn; the
accessibility tree gives every control its role, its Japanese name and its state; the live region
tells a run's start, its stops, P's arrival, the end and a reset, and nothing of the steps between.
Prints what axe-core reports below serious, and what it could not decide."""
import json
import pathlib
import unittest

import pagedriver as page
from pagedriver import Keys

AXE = pathlib.Path(__file__).resolve().parent / "node_modules" / "axe-core" / "axe.min.js"

# The windowed kinds as the page numbers them (web/page/runtime/state.js), with the role the
# accessibility tree must give each.
FRAME, COMMAND, CHECK, TEXT, COMBO, PICTURE, OPTION = 0, 1, 2, 3, 4, 5, 6
ROLES = {FRAME: "group", COMMAND: "button", CHECK: "checkbox", TEXT: "textbox", COMBO: "combobox",
         PICTURE: "image", OPTION: "radio"}

NEWS = "return document.getElementById('news').textContent"
# Every sentence the live region is given from now on.
RECORD_NEWS = """
    window.toldNews = [];
    const news = document.getElementById("news");
    new MutationObserver(() => toldNews.push(news.textContent)).observe(news, { childList: true });
"""


def axe_findings(d):
    """What axe-core finds on the page as it stands: (violations, undecided), each a list of
    (impact, rule, help, elements)."""
    if not AXE.exists():
        raise AssertionError(f"{AXE} is missing: scripts/web.sh installs it from the npm registry")
    d.execute_script(AXE.read_text(encoding="utf-8"))
    found = d.execute_async_script("""
        const done = arguments[arguments.length - 1];
        const brief = (list) => list.map((r) => [r.impact, r.id, r.help,
                                                 r.nodes.map((n) => n.target.join(" "))]);
        axe.run(document).then((r) => done([brief(r.violations), brief(r.incomplete)]),
                               (e) => done([[["critical", "axe-core", String(e), []]], []]));""")
    return found[0], found[1]


def design_rows(d):
    return [row for row in d.execute_script("return hireiPage.probe.design().controls")
            if row["kind"] in ROLES]


def focused(d):
    """The control that has the keyboard focus, by its name and index, or the element outside
    the form that has it."""
    return d.execute_script("""
        const e = document.activeElement;
        const c = e.closest("[data-name]");
        return c ? [c.dataset.name, c.dataset.index === undefined ? -1 : Number(c.dataset.index)]
                 : [e.id || e.tagName, -1];""")


def press(d, key, shift=False):
    if shift:
        page.press(d, Keys.SHIFT, key)
    else:
        page.press(d, key)


def focused_box(d):
    return d.execute_script(
        "const r = document.activeElement.getBoundingClientRect(); return [r.left, r.top, r.width, r.height]")


def picture_of(d, box):
    """The pixels shown around a box."""
    left, top, width, height = box
    return page.crop(page.screenshot(d), max(0, int(left) - 4), max(0, int(top) - 4),
                     int(width) + 9, int(height) + 9)


def changed_picture_of(d, box, shown):
    """The pixels around a box once they differ from shown, or shown: WebKit draws a change a
    frame or two late."""
    for _ in range(10):
        now = picture_of(d, box)
        if now != shown:
            return now
        page.time.sleep(0.05)
    return shown


def outline_of(d):
    return d.execute_script(
        "const s = getComputedStyle(document.activeElement); return [s.outlineStyle, s.outlineWidth]")


class Axe(page.PageTest):
    def check(self, state):
        violations, undecided = axe_findings(self.driver)
        print(f"\n{state}:")
        for impact, rule, help_text, elements in violations:
            print(f"  {impact}: {rule} ({help_text}) on {len(elements)}: {', '.join(elements[:4])}")
        for impact, rule, help_text, elements in undecided:
            print(f"  undecided, {impact} if so: {rule} ({help_text}) on {len(elements)}")
        grave = [v for v in violations if v[0] in ("serious", "critical")]
        self.assertEqual(grave, [], f"axe-core: serious or critical faults {state}")

    def test_at_start(self):
        self.check("at start")

    def test_in_a_stop_of_a_manual_run(self):
        d = self.driver
        page.set_speed(d, "0")
        page.click(d, "Command5")
        page.idle(d)
        self.assertEqual(page.text(d, "Text1"), " 5.0")
        self.check("in the stop at 5.0")

    def test_after_a_full_run_with_every_overlay_ticked(self):
        d = self.driver
        page.click_every_overlay(d)
        page.set_speed(d, "0")
        page.click(d, "Command2")
        page.idle(d)
        self.assertEqual(page.text(d, "Text1"), " 53.3")
        self.check("after a full run with every overlay ticked")

    def test_in_full_screen(self):
        d = self.driver
        page.blur(d)
        page.press(d, Keys.F11)
        page.wait_until(d, "return document.fullscreenElement === document.getElementById('screen')")
        self.check("in full screen")


class Keyboard(page.PageTest):
    def test_tab_and_shift_tab_go_in_the_designs_order_with_the_focus_drawn(self):
        d = self.driver
        # The design's rows are in focus order. A frame takes no focus, a greyed-out button
        # neither, and a group of option buttons is one stop, at its chosen pen.
        stops = [[row["name"], row["index"]] for row in design_rows(d)
                 if row["kind"] != FRAME and page.enabled(d, row["name"], row["index"])
                 and (row["kind"] != OPTION or row["selected"])]
        # The program gives gamen the focus at start, as the desktop does.
        seen = [focused(d)]
        for _ in stops:
            box = focused_box(d)
            shown = picture_of(d, box)
            self.assertNotEqual(outline_of(d)[0], "none", f"{seen[-1]} is focused without a ring")
            press(d, Keys.TAB)
            self.assertNotEqual(changed_picture_of(d, box, shown), shown, f"{seen[-1]}'s focus is not drawn")
            seen.append(focused(d))
        self.assertEqual(seen[:-1], stops)
        # After the form comes the page's own row, its licences first.
        self.assertEqual(seen[-1], ["SUMMARY", -1], "after the form, the page's own row")
        back = [focused(d)]
        for _ in stops:
            press(d, Keys.TAB, shift=True)
            back.append(focused(d))
        self.assertEqual(back[1:], stops[::-1])


class AccessibilityTree(page.PageTest):
    def node_of(self, nodes, script):
        d = self.driver
        found = d.execute_cdp_cmd("Runtime.evaluate", {"expression": script})["result"]
        backend = d.execute_cdp_cmd("DOM.describeNode", {"objectId": found["objectId"]})["node"]["backendNodeId"]
        return next(n for n in nodes if n.get("backendDOMNodeId") == backend)

    # Only the DevTools protocol gives the accessibility tree as a screen reader gets it.
    @page.needs("cdp")
    def test_every_control_has_its_role_its_japanese_name_and_its_state(self):
        d = self.driver
        page.click(d, "Check1")
        page.idle(d)
        nodes = d.execute_cdp_cmd("Accessibility.getFullAXTree", {})["nodes"]
        value = lambda node, key: node.get(key, {}).get("value", "")
        for row in design_rows(d):
            with self.subTest(f"{row['name']}({row['index']})"):
                node = self.node_of(nodes, "hireiPage.probe.spokenElement({}, {})".format(
                    json.dumps(row["name"]), row["index"]))
                self.assertEqual(value(node, "role"), ROLES[row["kind"]])
                self.assertEqual(value(node, "name"), row["spokenName"])
                self.assertEqual(value(node, "description"), row["spokenDescription"])
                if row["kind"] in (CHECK, OPTION):
                    states = {p["name"]: p["value"]["value"] for p in node.get("properties", [])}
                    chosen = row["name"] == "Check1" if row["kind"] == CHECK else row["selected"]
                    self.assertEqual(states.get("checked"), "true" if chosen else "false")
        for what, script, role, name in [
                ("heading", "document.querySelector('h1')", "heading", "比例の利用"),
                ("landmark", "document.querySelector('main')", "main", ""),
                ("live region", "document.getElementById('news')", "status", "")]:
            with self.subTest(what):
                node = self.node_of(nodes, script)
                self.assertEqual(value(node, "role"), role)
                self.assertEqual(value(node, "name"), name)
        properties = {p["name"]: p["value"]["value"] for p in self.node_of(
            nodes, "document.getElementById('news')").get("properties", [])}
        self.assertEqual(properties.get("live"), "polite")
        level = {p["name"]: p["value"]["value"] for p in self.node_of(
            nodes, "document.querySelector('h1')").get("properties", [])}
        self.assertEqual(level.get("level"), 1)


class LiveRegion(page.PageTest):
    def test_a_manual_run_tells_each_stop_and_its_end_and_a_reset_is_told(self):
        d = self.driver
        page.set_speed(d, "0")
        page.click(d, "Command4")
        page.idle(d)
        self.assertEqual(d.execute_script(NEWS),
                         "5.0分で止まりました。Ｐさんは400メートル進みました。「次」で続きます。")
        while page.enabled(d, "Command6"):
            minutes = page.text(d, "Text1").strip()
            self.assertTrue(d.execute_script(NEWS).startswith(f"{minutes}分で止まりました。"), minutes)
            page.click(d, "Command6")
            page.idle(d)
        self.assertEqual(d.execute_script(NEWS), "40.0分で、Ｐさんが3200メートル歩いて着きました。終わりです。")
        page.click(d, "Command3")
        page.idle(d)
        self.assertEqual(d.execute_script(NEWS), "初期画面に戻りました。")

    def test_an_automatic_run_tells_its_start_the_arrival_and_the_end_and_no_step(self):
        d = self.driver
        page.set_speed(d, "1")
        d.execute_script(RECORD_NEWS)
        page.click(d, "Command2")
        page.idle(d, timeout=30)
        self.assertEqual(d.execute_script("return toldNews"), [
            "自動で、ＰさんとＱさんが出発しました。",
            "40.0分で、Ｐさんが3200メートル歩いて着きました。Ｑさんは2400メートル進みました。",
            "53.3分で、Ｑさんは3198メートル進みました。終わりです。"])

    def test_a_value_box_ticked_tells_its_value(self):
        d = self.driver
        page.set_speed(d, "0")
        page.click(d, "Command5")
        page.idle(d)
        for check, sentence in [("Check4", "時間の値は5.0分です。"),
                                ("Check6", "２人の差の値は100メートルです。")]:
            with self.subTest(check):
                page.click(d, check)
                page.idle(d)
                self.assertEqual(d.execute_script(NEWS), sentence)


if __name__ == "__main__":
    unittest.main(verbosity=2)
