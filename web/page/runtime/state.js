// SPDX-License-Identifier: GPL-3.0-or-later
// The enumerations shared with the program (web/tools/checkenums.py checks they agree), the
// page's constants, and the state its parts share.

const Kind = { Frame: 0, CommandButton: 1, CheckBox: 2, TextBox: 3, ComboBox: 4, PictureBox: 5,
    OptionButton: 6, Label: 7, Rectangle: 8, Circle: 9, Line: 10, Picture: 11 };
const Property = { Left: 0, Top: 1, Width: 2, Height: 3, Visible: 4, X1: 5, Y1: 6, X2: 7, Y2: 8,
    Enabled: 9, Value: 10 };
const Event = { Click: 1, MouseDown: 2, MouseMove: 3, MouseUp: 4, Key: 5, Redraw: 6 };
// The keys the program gives a meaning to, in the order of runtime::Key.
const Keys = { F11: 0, Escape: 1, C: 2, Z: 3, Y: 4, PageDown: 5, Right: 6, Down: 7 };
/**
 * A row of the form's design, as the program writes it (web/designjson.cpp).
 * @typedef {object} Row
 * @property {number} kind one of Kind
 * @property {string} name
 * @property {number} index -1 outside a control array
 * @property {string} container the name of the row it lies in, or the form's
 * @property {[number, number, number, number]} box left, top, width and height
 * @property {[number, number, number, number]} segment a line's x1, y1, x2 and y2
 * @property {string} caption
 * @property {number} back a colour in the program's 0xBBGGRR, kSystem or kNone
 * @property {number} fore
 * @property {number} points
 * @property {boolean} bold
 * @property {number} align
 * @property {number} borderWidth
 * @property {boolean} dashed
 * @property {string} items a list's items, one a line
 * @property {boolean} selected
 * @property {string} spokenName
 * @property {string} spokenDescription
 */
/**
 * The form's design: its own row's values and the rows of its controls.
 * @typedef {{ name: string, caption: string, size: [number, number], back: number, controls: Row[] }} Design
 */
/**
 * A rectangle in the form's CSS pixels.
 * @typedef {{ x: number, y: number, w: number, h: number }} Rect
 */
/**
 * What a row becomes: an element of the document (controls.js, combobox.js, picturebox.js) or an
 * item of a layer (layers.js). Each kind has only the members it needs.
 * @typedef {object} Control
 * @property {HTMLElement} [element] the outermost element of a windowed control
 * @property {HTMLElement} [focusable] the element that takes its focus
 * @property {() => HTMLElement} [place] where the controls it contains go
 * @property {Picture} [picture] gamen's retained image
 * @property {(ctx: CanvasRenderingContext2D) => void} [drawInto] draws it into a copy of gamen
 * @property {(property: number, value: number) => void} [set]
 * @property {(property: number) => number} [get]
 * @property {(text: string) => void} [setText]
 * @property {() => string} [text]
 * @property {() => string} [completedText]
 * @property {() => void} [pressLook]
 * @property {() => boolean} [listOpen]
 * @property {boolean} [visible] an item's geometry, which the probe reads
 * @property {number} [left]
 * @property {number} [top]
 * @property {number} [width]
 * @property {number} [height]
 * @property {number} [x1]
 * @property {number} [y1]
 * @property {number} [x2]
 * @property {number} [y2]
 */
const kSystem = 0xFF000000;
const kNone = 0xFE000000;
const kFamily = "HireiGothic";
const kTypingPauseMs = 500;
const kGamenBorder = 2;

const queue = [];
let waiter = null;
let waitingForever = false;
let ended = false;
/** @type {Design} */
let design = null;
/** @type {Control[]} */
let controls = [];
/** @type {HTMLElement} */
let stage = null;
/** @type {Layer[]} */
let layers = [];
/** @type {Picture[]} */
let pictures = [];
/** @type {HTMLImageElement} */
let landscape = null;
let displayScale = 1;
