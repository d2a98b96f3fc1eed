// The page: the window of the desktop program, built from the layout and texts the module
// carries, and the user's events handed to the one form model behind it.
//
// Every error of a command comes back from the module as the error box's text. Where that
// cannot be relied on (no module, or one whose errors escape it), the page shows no calculator
// but the word that it cannot run here (index.html), so that a fault never leaves an old plan
// standing unreported.

let quozmar;
let layout;
const windowElement = document.getElementById("window");
const elements = new Map();  // control name -> the element that shows its text or state
let form;

// ---- The decimal separator: the browser's, by the desktop's rule -------------------------------

function browserSeparator() {
  const language = (navigator.languages && navigator.languages[0]) || navigator.language;
  let setting = "";
  try {
    const decimal = new Intl.NumberFormat(language).formatToParts(1.5)
      .find((part) => part.type === "decimal");
    setting = decimal ? decimal.value : "";
  } catch (error) {
    // An unknown language tag: no setting, and the rule gives the full stop.
  }
  return quozmar.separatorFromSetting(setting);
}

// ---- Building the window ---------------------------------------------------------------------

function fontClass(font) {
  return "font-" + font;
}

function fontRules() {
  // One rule per font of the window, written through the CSSOM (no inline style for the CSP).
  const sheet = new CSSStyleSheet();
  for (const [name, font] of Object.entries(layout.fonts)) {
    const faces = { "Times New Roman": "var(--serif)", "Arial": "var(--sans)", "System": "var(--system)" };
    const colour = font.colour ? `rgb(${font.colour.join(",")})` : "inherit";
    sheet.insertRule(`.${fontClass(name)} { font-family: ${faces[font.face] || "var(--system)"};` +
      ` font-size: ${font.pixelHeight}px; font-weight: ${font.bold ? "bold" : "normal"};` +
      ` font-style: ${font.italic ? "italic" : "normal"};` +
      ` text-decoration: ${font.underline ? "underline" : "none"}; color: ${colour}; }`);
  }
  document.adoptedStyleSheets = [...document.adoptedStyleSheets, sheet];
}

function place(element, control) {
  element.style.setProperty("--x", control.x + "px");
  element.style.setProperty("--y", control.y + "px");
  if (control.width !== null) element.style.setProperty("--width", control.width + "px");
  if (control.height !== null) element.style.setProperty("--height", control.height + "px");
  element.classList.add("control", "kind-" + control.kind, fontClass(control.font));
  if (control.width === null) element.classList.add("auto-size");
}

function buildControl(control) {
  const name = control.name;
  switch (control.kind) {
    case "label": {
      const label = document.createElement("span");
      label.id = name;
      place(label, control);
      elements.set(name, label);
      return label;
    }
    case "edit":
    case "list": {
      const input = document.createElement("input");
      input.id = name;
      input.type = "text";
      input.inputMode = "decimal";
      input.autocomplete = "off";
      input.spellcheck = false;
      place(input, control);
      on(input, "input", () => form.setText(name, input.value));
      // A field's name is the captions around it, as the desktop announces it.
      if (control.accessibleName) input.setAttribute("aria-label", control.accessibleName);
      if (control.accessibleDescription)
        input.setAttribute("aria-description", control.accessibleDescription);
      elements.set(name, input);
      if (control.kind === "edit") return input;
      const items = document.createElement("datalist");
      items.id = name + "-items";
      input.setAttribute("list", items.id);
      const wrapper = document.createElement("span");
      wrapper.className = "list-line";
      wrapper.append(input, items);
      return wrapper;
    }
    case "radio":
    case "check": {
      const box = document.createElement("span");
      place(box, control);
      const input = document.createElement("input");
      input.id = name;
      input.type = control.kind === "radio" ? "radio" : "checkbox";
      if (control.kind === "radio") input.name = "mode";
      const caption = document.createElement("label");
      caption.htmlFor = name;
      caption.id = name + "-caption";
      box.append(input, caption);
      on(input, "change", () => {
        if (control.kind === "check") form.setChecked(name, input.checked);
        else if (input.checked) report(form.select(name));
        showChecked();
      });
      elements.set(name, input);
      return box;
    }
    case "button": {
      const button = document.createElement("button");
      button.id = name;
      button.type = "button";
      place(button, control);
      on(button, "click", () => press(name));
      return button;
    }
    default: {  // the frames: drawn, never focused
      const frame = document.createElement("div");
      frame.id = name;
      frame.setAttribute("aria-hidden", "true");
      place(frame, control);
      return frame;
    }
  }
}

// ---- The phone's layout ------------------------------------------------------------------------
// On a phone the page stands as the module's phone layout has it for the mode: groups of lines in
// reading order, the entry (mode, inputs, "Berechnen") and then the answer (the plan in fill
// order, "Abbruch" last). The document order is that reading order, so Tab follows it there. On
// a screen as large as the window's content the groups and lines vanish, every control stands
// where the window has it, and Tab follows the window's tab order.

const groups = new Map();  // group name -> its element
const entryColumn = document.createElement("div");
const answerColumn = document.createElement("div");
let windowSized;  // the media query of a screen the window's content fits on

function buildGroup(group, built) {
  const element = document.createElement("div");
  element.className = "group";
  element.dataset.group = group.name;
  for (const line of group.lines) {
    const row = document.createElement("div");
    row.className = "line line-" + line.kind;
    row.append(...line.controls.map((name) => built.get(name)));
    element.append(row);
  }
  return element;
}

function selectedMode() {
  return layout.controls.find((c) => c.kind === "radio" && form.checked(c.name)).name;
}

// The groups in the mode's order. Only a group out of its place moves (the target row, which is
// the answer in air-topping): a moved element loses the focus, which is in the modes while a mode
// is chosen.
function arrange() {
  const phone = layout.phone[selectedMode()];
  for (const moveAll of [false, true]) {
    for (const [column, wanted] of [[entryColumn, phone.entry], [answerColumn, phone.answer]]) {
      const elements = wanted.map((group) => groups.get(group.name));
      for (let i = elements.length - 1; i >= 0; --i) {
        const element = elements[i];
        const next = elements[i + 1] ?? null;
        const elsewhere = element.parentNode !== column;
        if (elsewhere || (moveAll && element.nextElementSibling !== next))
          column.insertBefore(element, next);
      }
    }
  }
}

// The keyboard's order: the window's tab order where the window's layout stands, else the
// document's.
function setTabOrder() {
  quozmar.tabStops().forEach((name, position) => {
    document.getElementById(name).tabIndex = windowSized.matches ? position + 1 : 0;
  });
}

function buildWindow() {
  const built = new Map(layout.controls.map((control) => [control.name, buildControl(control)]));
  for (const mode of Object.values(layout.phone))
    for (const group of [...mode.entry, ...mode.answer])
      if (!groups.has(group.name)) groups.set(group.name, buildGroup(group, built));
  entryColumn.className = "column column-entry";
  answerColumn.className = "column column-answer";
  windowElement.append(entryColumn, answerColumn,
                       ...layout.controls.filter((c) => c.kind === "frame" || c.kind === "bevel")
                         .map((c) => built.get(c.name)));
  arrange();
  windowElement.style.setProperty("--content-height", layout.contentHeight + "px");
  const right = Math.max(...layout.controls.map((c) => c.x + (c.width ?? 0)));
  windowElement.style.setProperty("--content-width", right + "px");
  windowSized = window.matchMedia(
    `(min-width: ${right}px) and (min-height: ${layout.contentHeight}px)`);
  windowSized.addEventListener("change", setTabOrder);
  setTabOrder();
  // The texts that never change: the captions of the buttons, radio buttons and check box.
  for (const control of layout.controls) {
    if (control.kind === "button") document.getElementById(control.name).textContent = form.text(control.name);
    if (control.kind === "radio" || control.kind === "check")
      document.getElementById(control.name + "-caption").textContent = form.text(control.name);
  }
}

// ---- Showing the model -----------------------------------------------------------------------

function showText(name) {
  const element = elements.get(name);
  if (!element) return;
  const text = form.text(name);
  if (element.tagName === "INPUT") {
    if (element.type === "text" && element.value !== text) element.value = text;
  } else if (element.textContent !== text) {
    element.textContent = text;
  }
}

function showChecked() {
  for (const control of layout.controls)
    if (control.kind === "radio" || control.kind === "check")
      elements.get(control.name).checked = form.checked(control.name);
  arrange();
}

function showAll() {
  for (const control of layout.controls) {
    if (control.kind === "list") {
      const items = document.getElementById(control.name + "-items");
      items.replaceChildren(...form.items(control.name).map((item) => new Option(item)));
    }
    showText(control.name);
  }
  showChecked();
}

function newForm() {
  if (form) form.delete();
  form = new quozmar.Form(browserSeparator());
  form.setObserver((name) => {
    showText(name);
  });
}

// ---- Commands and the error box ---------------------------------------------------------------

const errorBox = document.getElementById("ErrorBox");
const errorText = document.getElementById("ErrorBoxText");
const errorCaption = document.getElementById("ErrorBoxCaption");
const errorOK = document.getElementById("ErrorBoxOK");

function report(message) {
  if (message === "") return;
  errorText.textContent = message;
  errorBox.showModal();
  errorOK.focus();
}

function copyErrorBox() {
  return quozmar.copyText(errorCaption.textContent, errorText.textContent);
}

// Ctrl+C copies the box as a Windows message box does, whatever is selected in it.
on(document, "copy", (event) => {
  if (!errorBox.open) return;
  event.clipboardData.setData("text/plain", copyErrorBox());
  event.preventDefault();
});

function press(name) {
  if (name === "Button2") {
    report(form.click(name));
    showChecked();
    showAnswer();
    return;
  }
  // "Abbruch": an installed app's window closes; a browser tab cannot be closed by its page,
  // and starts again from the initial contents.
  if (window.matchMedia("(display-mode: standalone)").matches) window.close();
  newForm();
  showAll();
  document.getElementById(firstStop()).focus();
}

// On a phone the answer stands below "Berechnen", or beside it on a screen wider than tall: it
// is brought to the top of the screen, where as much of it is seen as the screen holds.
function showAnswer() {
  if (windowSized.matches) return;
  const first = [...answerColumn.children].find((group) => group.getClientRects().length > 0);
  window.scrollBy(0, first.getBoundingClientRect().top);
}

function firstStop() {
  if (!windowSized.matches)
    return [...windowElement.querySelectorAll("input, button")].find((e) => e.tabIndex >= 0 &&
      (e.type !== "radio" || e.checked)).id;
  return quozmar.tabStops()[0];
}

// ---- When the page cannot run ----------------------------------------------------------------

// In place of the window, the word of index.html, as cannot-run.js shows it where this script
// does not get as far.
function cannotRun(error) {
  if (errorBox.open) errorBox.close();
  document.documentElement.dataset.cannotRun = "true";
  console.error("QUOZMAR cannot run here:", error);
}

// Every event the page handles. An error that escapes a handler has ended it halfway, with
// the model and the window in no known state, so the page stops offering the calculator.
function on(target, type, handler) {
  target.addEventListener(type, (event) => {
    try {
      handler(event);
    } catch (error) {
      cannotRun(error);
      throw error;
    }
  });
}

// One deliberately failing conversion through the module, as a click makes it: its error must
// come back as the box's text. In an engine where the module's own catch fails, the error
// escapes it instead, and every box would stay away.
function errorsReachThePage() {
  const probe = new quozmar.Form(".");
  try {
    probe.setText("Edit10", "x");
    return probe.click("Button2") !== "";
  } finally {
    probe.delete();
  }
}

// ---- Start ------------------------------------------------------------------------------------

async function start() {
  const { default: createQuozmar } = await import("./quozmar.mjs");
  quozmar = await createQuozmar();
  if (!errorsReachThePage()) throw new Error("a failing conversion reported no error");
  layout = quozmar.layout();
  errorCaption.textContent = quozmar.applicationTitle();
  errorOK.textContent = quozmar.errorBoxButton();
  on(errorOK, "click", () => errorBox.close());
  on(window, "languagechange", () => form.setDecimalSeparator(browserSeparator()));

  document.title = layout.title;
  fontRules();
  newForm();
  buildWindow();
  showAll();
  document.getElementById(firstStop()).focus();
  document.documentElement.dataset.ready = "true";

  // The worker's script is asked of the server past the HTTP cache, whatever Cache-Control it
  // was sent with: a changed sw.js is what brings a new build to a browser that has the page.
  if ("serviceWorker" in navigator)
    navigator.serviceWorker.register("sw.js", { updateViaCache: "none" });
}

start().catch(cannotRun);
