// The "大纲" tab. Beside the editor a press unfolds an outline's full text in place (a second press
// folds it); anywhere else it opens the outline's own screen.
import { useState } from 'react';
import { OutlineRepository } from '../../data';
import { UiKit, VirtualRows } from '../../design';
import { Navigation } from '../../shell/navigation';
import { Router } from '../../shell/router';
import { OutlineItem } from './OutlineItem';

export function OutlineList() {
  const { bookId = '' } = Router.useEditorRoute();
  const outlines = OutlineRepository.useOutlinesByParentId(bookId);
  const [selectedId, setSelectedId] = useState<string>();

  if (!outlines) return null;
  if (outlines.length === 0) {
    return <UiKit.Empty message="还没有大纲哦~" buttonText="新建大纲" onPress={() => Router.openOutlineDetail({ bookId })} />;
  }
  return (
    <VirtualRows
      data={outlines}
      keyOf={(outline) => outline.id}
      renderRow={(outline) => (
        <OutlineItem
          item={outline}
          selected={outline.id === selectedId}
          onPress={() => {
            if (Navigation.hasRoute('Editor')) setSelectedId((current) => (current === outline.id ? undefined : outline.id));
            else Router.openOutlineDetail({ bookId, outlineId: outline.id });
          }}
        />
      )}
    />
  );
}
