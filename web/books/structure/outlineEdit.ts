// The outline editor's working copy: the stored name and content, and what the writer has typed
// over them. The copy follows the record whenever it changes and lives only while the screen is open.
import { useState } from 'react';
import { OutlineRepository } from '../../data';

export interface OutlineFields {
  name?: string;
  content?: string;
}

/** Nothing to save: no name typed, or nothing changed from the stored values. */
export function isSaveDisabled(stored: OutlineFields | undefined, copy: OutlineFields | undefined): boolean {
  if (!copy?.name) return true;
  return stored !== undefined && copy.name === stored.name && (copy.content ?? '') === (stored.content ?? '');
}

export function useOutlineEdit(outlineId: string | undefined) {
  const record = OutlineRepository.useOutlineById(outlineId);
  const [state, setState] = useState<{ source: typeof record; copy?: OutlineFields }>({ source: record });
  // A changed record replaces the copy, typed text included, in the same render.
  let current = state;
  if (state.source !== record) {
    current = { source: record, copy: record && fieldsOf(record) };
    setState(current);
  }
  const stored = record && fieldsOf(record);
  const change = (field: keyof OutlineFields) => (text: string) =>
    setState((latest) => ({ ...latest, copy: { ...latest.copy, [field]: text } }));
  return {
    stored,
    copy: current.copy,
    setName: change('name'),
    setContent: change('content'),
    disabled: isSaveDisabled(stored, current.copy),
  };
}

const fieldsOf = (record: { name: string; content: string | null }): OutlineFields => ({ name: record.name, content: record.content ?? '' });
