// The page says that it cannot run, in place of the window, when its own script does not get
// as far as the window: a browser without module scripts or WebAssembly, or a script that
// fails to load or stops with an error. Where scripts do not run at all, the page's <noscript>
// says the same. A classic script in the old language, run before the page's module script,
// so that a browser too old for that one still runs this.
(function () {
  var root = document.documentElement;
  function cannotRun() {
    root.setAttribute("data-cannot-run", "true");
  }
  if (typeof WebAssembly !== "object" || !("noModule" in HTMLScriptElement.prototype)) cannotRun();
  // A script that cannot be fetched reports it on its element, which the window sees first;
  // an error thrown by a script and never caught, on the window.
  window.addEventListener("error", function (event) {
    var target = event.target;
    if (target === window || (target && target.tagName === "SCRIPT")) cannotRun();
  }, true);
})();
