// SPDX-License-Identifier: GPL-3.0-or-later
// What the page's runtime (runtime/*.js) finds around it, for its type check: the globals
// page.html and the program's script define, and the browser calls not all browsers have.

// The face's ascent and descent per em, written into page.html by web/tools/makepage.py.
declare const hireiFontMetrics: { ascent: number; descent: number };

// The program's emscripten module: the runtime calls it directly only for the half-width rewrite.
declare const Module: {
    UTF8ToString(pointer: number): string;
    allocateUTF8(text: string): number;
    _program_halfWidthNumbers(text: number): number;
};

// The Prioritized Task Scheduling API, where a browser has it.
declare const scheduler: {
    postTask(task: () => void, options: { delay: number }): Promise<void>;
} | undefined;

// The prefixed full-screen calls of Safari before 16.4.
interface Document {
    webkitFullscreenElement?: Element | null;
    webkitFullscreenEnabled?: boolean;
    webkitExitFullscreen(): Promise<void> | void;
}
interface HTMLElement {
    webkitRequestFullscreen(): Promise<void> | void;
}
