// The page: the window of the desktop program, built from the layout and texts the module
// carries, and the user's events handed to the one form model behind it.
import createQuozmar from "./quozmar.mjs";

const quozmar = await createQuozmar();
const layout = quozmar.layout();
const windowElement = document.getElementById("window");
const elements = new Map();  // control name -> the element that shows its text or state
const copies = new Map();  // label name -> its copies in the phone's column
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

function tabIndexOf(control) {
  return control.tab === null ? -1 : control.tab + 1;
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
      input.tabIndex = tabIndexOf(control);
      place(input, control);
      input.addEventListener("input", () => form.setText(name, input.value));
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
      input.tabIndex = tabIndexOf(control);
      const caption = document.createElement("label");
      caption.htmlFor = name;
      caption.id = name + "-caption";
      box.append(input, caption);
      input.addEventListener("change", () => {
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
      button.tabIndex = tabIndexOf(control);
      place(button, control);
      button.addEventListener("click", () => press(name));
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

// ---- The phone's column -----------------------------------------------------------------------
// On a narrow screen the window becomes one column in its tab order: one line for each control
// that takes a tab stop (the radio buttons together, where their group stands), with the labels
// the window gives it. On the wide screen the lines vanish and every control stands where the
// window has it.

function fontHeight(control) {
  return layout.fonts[control.font].pixelHeight;
}

// The tab order, with the radio buttons kept together at the first one's place, as the keyboard
// treats them: one stop for the group.
function columnOrder(stops) {
  const firstRadio = Math.min(...stops.filter((c) => c.kind === "radio").map((c) => c.tab));
  const place = (c) => (c.kind === "radio" ? [firstRadio, c.tab] : [c.tab, 0]);
  return [...stops].sort((a, b) => place(a)[0] - place(b)[0] || place(a)[1] - place(b)[1]);
}

// A label shown a second time, for a field whose caption already stands at another field's
// line; it shows the same text (showText keeps it so) and is hidden from screen readers, which
// have the field's own name.
function copyOfLabel(name) {
  const copy = elements.get(name).cloneNode(false);
  copy.removeAttribute("id");
  copy.classList.add("caption-copy");
  copy.setAttribute("aria-hidden", "true");
  if (!copies.has(name)) copies.set(name, []);
  copies.get(name).push(copy);
  return copy;
}

function buildWindow() {
  const built = new Map(layout.controls.map((control) => [control.name, buildControl(control)]));
  const byName = new Map(layout.controls.map((control) => [control.name, control]));
  const stops = columnOrder(layout.controls.filter((c) => c.tab !== null && c.kind !== "frame"));
  const lines = new Map(stops.map((stop) => [stop.name, { above: [], before: [], after: [] }]));
  // A label stands above the control it belongs to when it lies above it in the window, else
  // on the control's left or right as it does there; a field's caption, which is read first,
  // always stands before it.
  const put = (stop, label, element, caption = false) => {
    const line = lines.get(stop.name);
    const side = label.y + fontHeight(label) / 2 < stop.y ? line.above
      : caption || label.x < stop.x ? line.before : line.after;
    side.push({ label, element });
  };
  const shown = new Set();
  // The captions that name each field, and its unit. A caption that names a run of fields (the
  // target mix's, the residual gas's, the added pressures') stands once, at the first.
  let previous = null;
  for (const stop of stops) {
    for (const key of ["caption", "secondCaption", "unit"]) {
      const name = stop[key];
      if (name === null) continue;
      const caption = key === "caption";
      if (!shown.has(name)) put(stop, byName.get(name), built.get(name), caption);
      else if (caption && previous.caption !== name)
        put(stop, byName.get(name), copyOfLabel(name), caption);
      shown.add(name);
    }
    previous = stop;
  }
  // The other labels (the titles, the result lines, the plan's heading, the error and hint
  // lines): beside the control left of them in their row, or else above the first control below
  // them.
  const below = [...stops].sort((a, b) => a.y - b.y || a.x - b.x);
  for (const label of layout.controls.filter((c) => c.kind === "label" && !shown.has(c.name))) {
    const middle = label.y + fontHeight(label) / 2;
    const leftInRow = stops.filter((s) => s.y <= middle && middle < s.y + s.height && s.x < label.x)
      .sort((a, b) => b.x - a.x);
    put(leftInRow[0] ?? below.find((s) => s.y >= label.y), label, built.get(label.name));
  }
  const inWindowOrder = (a, b) => a.label.y - b.label.y || a.label.x - b.label.x;
  for (const stop of stops) {
    const { above, before, after } = lines.get(stop.name);
    const line = document.createElement("div");
    line.className = "line";
    for (const { element } of above.sort(inWindowOrder)) {
      const heading = document.createElement("div");
      heading.className = "heading";
      heading.append(element);
      line.append(heading);
    }
    line.append(...before.sort(inWindowOrder).map((p) => p.element), built.get(stop.name),
                ...after.sort(inWindowOrder).map((p) => p.element));
    windowElement.append(line);
  }
  windowElement.append(...layout.controls.filter((c) => c.kind === "frame" || c.kind === "bevel")
    .map((c) => built.get(c.name)));
  windowElement.style.setProperty("--content-height", layout.contentHeight + "px");
  const right = Math.max(...layout.controls.map((c) => c.x + (c.width ?? 0)));
  windowElement.style.setProperty("--content-width", right + "px");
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
  } else {
    for (const shown of [element, ...(copies.get(name) ?? [])])
      if (shown.textContent !== text) shown.textContent = text;
  }
}

function showChecked() {
  for (const control of layout.controls)
    if (control.kind === "radio" || control.kind === "check")
      elements.get(control.name).checked = form.checked(control.name);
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
errorCaption.textContent = quozmar.applicationTitle();
errorOK.textContent = quozmar.stopBoxButton();
errorOK.addEventListener("click", () => errorBox.close());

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
document.addEventListener("copy", (event) => {
  if (!errorBox.open) return;
  event.clipboardData.setData("text/plain", copyErrorBox());
  event.preventDefault();
});

function press(name) {
  if (name === "Button2") {
    report(form.click(name));
    showChecked();
    // On a phone the plan and the error line stand above the button: brought back into view.
    document.getElementById(layout.errorLine).closest(".line").scrollIntoView({ block: "nearest" });
    return;
  }
  // "Abbruch": an installed app's window closes; a browser tab cannot be closed by its page,
  // and starts again from the initial contents.
  if (window.matchMedia("(display-mode: standalone)").matches) window.close();
  newForm();
  showAll();
  document.getElementById(firstStop()).focus();
}

function firstStop() {
  return layout.controls.filter((c) => c.tab !== null && c.kind !== "frame")
    .sort((a, b) => a.tab - b.tab)[0].name;
}

// ---- Start ------------------------------------------------------------------------------------

window.addEventListener("languagechange", () => form.setDecimalSeparator(browserSeparator()));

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
