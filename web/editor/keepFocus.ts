// Controls beside the editor that leave the keyboard focus where it was when pressed. The web view
// hands the page key presses and pointer presses in separate queues, so keys typed just before a
// press may reach the page after it: they must still find the editor, not the pressed control.

/** For a view's `onMouseDown`: the press neither moves the focus nor starts a selection. */
export const keepFocus = (event: { preventDefault(): void }) => event.preventDefault();
