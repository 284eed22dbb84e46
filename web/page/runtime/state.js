// SPDX-License-Identifier: GPL-3.0-or-later
// The enumerations shared with the program, the page's constants, and the state its parts share.

const Kind = { Frame: 0, CommandButton: 1, CheckBox: 2, TextBox: 3, ComboBox: 4, PictureBox: 5,
    OptionButton: 6, Label: 7, Rectangle: 8, Circle: 9, Line: 10, Picture: 11 };
const Property = { Left: 0, Top: 1, Width: 2, Height: 3, Visible: 4, X1: 5, Y1: 6, X2: 7, Y2: 8,
    Enabled: 9, Value: 10 };
const Event = { Click: 1, MouseDown: 2, MouseMove: 3, MouseUp: 4, Key: 5, Redraw: 6 };
// The keys the program gives a meaning to, in the order of runtime::Key.
const Keys = { F11: 0, Escape: 1, C: 2, Z: 3, Y: 4, PageDown: 5, Right: 6, Down: 7 };
const kSystem = 0xFF000000;
const kNone = 0xFE000000;
const kFamily = "HireiGothic";
const kTypingPauseMs = 500;
const kGamenBorder = 2;

const queue = [];
let waiter = null;
let waitingForever = false;
let ended = false;
let design = null;
let controls = [];
let stage = null;
let layers = [];
let pictures = [];
let landscape = null;
let displayScale = 1;
