"""A small WebDriver BiDi client: the protocol Firefox speaks itself on its remote debugging
port, so that no driver program stands between the tests and the browser (Debian has none for
Firefox). One WebSocket (Debian's python3-websockets, which is asynchronous only) on a thread of
its own; the tests call it synchronously. Events are kept, in order, for `events` to hand out."""

import asyncio
import concurrent.futures
import itertools
import json
import threading


class BiDiError(Exception):
    """The browser answered a command with an error."""


class BiDi:
    def __init__(self, address, timeout=60):
        import websockets

        self.timeout = timeout
        self._loop = asyncio.new_event_loop()
        self._thread = threading.Thread(target=self._loop.run_forever, daemon=True)
        self._thread.start()
        self._ids = itertools.count(1)
        self._waiting = {}
        self._events = []
        self._lock = threading.Lock()
        # A message may be a whole error box's text of 100,000 characters and more.
        async def connect():
            return await websockets.connect(address, max_size=None, ping_interval=None)
        try:
            self._socket = self._call(connect())
        except BaseException:
            self._stop_loop()
            raise
        self._reader = asyncio.run_coroutine_threadsafe(self._read(), self._loop)

    def _call(self, coroutine, timeout=None):
        return asyncio.run_coroutine_threadsafe(coroutine, self._loop).result(
            timeout or self.timeout)

    async def _read(self):
        try:
            async for text in self._socket:
                message = json.loads(text)
                if "id" in message and message["id"] in self._waiting:
                    self._waiting.pop(message["id"]).set_result(message)
                elif message.get("type") == "event":
                    with self._lock:
                        self._events.append(message)
        finally:
            # The browser has gone: nobody waits for an answer that cannot come.
            for future in self._waiting.values():
                if not future.done():
                    future.set_exception(ConnectionError("the browser closed the connection"))
            self._waiting.clear()

    async def _send(self, number, method, params):
        future = self._loop.create_future()
        self._waiting[number] = future
        await self._socket.send(json.dumps({"id": number, "method": method, "params": params}))
        return await future

    def command(self, method, params=None, timeout=None):
        """Sends a command and returns its result; an error answer raises BiDiError."""
        try:
            answer = self._call(self._send(next(self._ids), method, params or {}), timeout)
        except concurrent.futures.TimeoutError:
            raise TimeoutError(f"{method}: no answer from the browser within "
                               f"{timeout or self.timeout} s") from None
        if answer.get("type") == "error":
            raise BiDiError(f"{method}: {answer.get('error')}: {answer.get('message')}")
        return answer["result"]

    def events(self, method):
        """The parameters of each event `method` received since the last call for it."""
        with self._lock:
            taken = [e["params"] for e in self._events if e["method"] == method]
            self._events = [e for e in self._events if e["method"] != method]
        return taken

    def close(self):
        try:
            self._call(self._socket.close(), 10)
        except Exception:  # a browser that has gone closed it already
            pass
        self._stop_loop()

    def _stop_loop(self):
        self._loop.call_soon_threadsafe(self._loop.stop)
        self._thread.join(10)
        if not self._thread.is_alive():
            self._loop.close()


# ---- Values between Python and the page ----------------------------------------------------------

class Node:
    """An element of the page, as the browser refers to it."""

    def __init__(self, shared_id):
        self.shared_id = shared_id


def local_value(value):
    """A Python value as an argument of script.callFunction."""
    if isinstance(value, Node):
        return {"sharedId": value.shared_id}
    if value is None:
        return {"type": "null"}
    if isinstance(value, bool):
        return {"type": "boolean", "value": value}
    if isinstance(value, (int, float)):
        return {"type": "number", "value": value}
    if isinstance(value, str):
        return {"type": "string", "value": value}
    if isinstance(value, (list, tuple)):
        return {"type": "array", "value": [local_value(v) for v in value]}
    if isinstance(value, dict):
        return {"type": "object", "value": [[k, local_value(v)] for k, v in value.items()]}
    raise TypeError(f"no page value for {value!r}")


def python_value(remote):
    """A value the page's script returned, as Python (an element as a Node)."""
    kind, value = remote["type"], remote.get("value")
    if kind in ("undefined", "null"):
        return None
    if kind in ("string", "boolean"):
        return value
    if kind == "number":
        return float(value) if isinstance(value, str) else value
    if kind in ("array", "set", "nodelist", "htmlcollection"):
        return [python_value(v) for v in value or []]
    if kind in ("object", "map"):
        return {(k if isinstance(k, str) else python_value(k)): python_value(v)
                for k, v in value or []}
    if kind == "node":
        return Node(remote["sharedId"])
    # A value of any other kind read as None could let a check pass on nothing.
    raise TypeError(f"no Python value for a page value of type {kind}")
